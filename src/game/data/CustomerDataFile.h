// One customer of the roster: names, closer flag and fixed order. The base record is the
// placeholder; each roster kind fills the fields in initCustomerData, which `make` runs
// once before the record is handed to anyone.
#pragma once
#include <memory>
#include <string>

#include "data/CustomerOrder.h"

namespace ph {

class CustomerDataFile {
 public:
  virtual ~CustomerDataFile() = default;
  virtual void initCustomerData() {}

  template <typename Kind, typename... Args>
  static std::unique_ptr<CustomerDataFile> make(Args&&... args) {
    auto record = std::make_unique<Kind>(std::forward<Args>(args)...);
    record->initCustomerData();
    return record;
  }

  std::string customerName = "Placeholder";
  std::string customerClipName = "Placeholder";
  bool isCloser = false;
  CustomerOrder customerOrder;
};

}  // namespace ph
