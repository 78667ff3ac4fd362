// Questions to day objects that join the build in a later stage (the kind table's built
// column is 0 for them, so their classes are only declared).
//
//   bool none = askLater<DayObjectKind::TicketManager>(gameObj->ticketManager,
//                                                      [](auto& m) { return m.outOfTickets(); }, true);
//
// While the kind is not built the answer is `absent`, as though the object did not exist, and
// the question is never compiled against the incomplete class. Once its row is built the
// question is asked of the object (still `absent` while the field is empty); the file that
// asks must then include the class's header, or the build stops at the question.
#pragma once
#include <memory>
#include <utility>

#include "core/GameKinds.h"

namespace ph {

template <DayObjectKind kind, class T, class Ask, class Answer>
Answer askLater(const std::shared_ptr<T>& object, Ask&& ask, Answer absent) {
  if constexpr (kinds::isBuilt(kind)) {
    if (object) return static_cast<Answer>(std::forward<Ask>(ask)(*object));
    return absent;
  } else {
    (void)object;
    (void)ask;
    return absent;
  }
}

}  // namespace ph
