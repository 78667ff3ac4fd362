// A reference from one day object to another (a ticket's customer, a burger's ticket, a
// patty's burger) that can't dangle: it answers "gone" once the object is destroyed, even
// while its memory still waits for the end of the frame, and after it is freed.
//
//   Ref<Customer> customer = someCustomer;
//   if (auto c = customer.get()) c->walkOut();   // nothing happens once it is gone
//
// The object must be held by a shared pointer (every GameObject is) and answer
// isDestroyed().
#pragma once
#include <memory>

namespace ph {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  Ref(const std::shared_ptr<U>& object) : object_(object) {}

  // The object while it lives, else nullptr. Hold the result for the length of a call only.
  std::shared_ptr<T> get() const {
    std::shared_ptr<T> p = object_.lock();
    return p && !p->isDestroyed() ? p : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }
  bool gone() const { return !get(); }
  // Whether this refers to `object` (alive or not).
  bool refersTo(const T* object) const { return object && object_.lock().get() == object; }
  void reset() { object_.reset(); }

 private:
  std::weak_ptr<T> object_;
};

}  // namespace ph
