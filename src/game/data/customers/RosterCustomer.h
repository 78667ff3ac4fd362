// The roster's customers all behave alike; they differ only in their row of the roster
// table, so one kind filled from a row serves for all 65.
#pragma once
#include <vector>

#include "data/CustomerDataFile.h"

namespace ph {

struct RosterEntry {
  const char* customerName;
  const char* customerClipName;
  bool isCloser;
  // The layers between the bottom heel and the top bun, e.g. "onion, patty 4, bbq".
  const char* layers;
};

class RosterCustomer : public CustomerDataFile {
 public:
  explicit RosterCustomer(const RosterEntry& entry) : entry(entry) {}
  void initCustomerData() override;

  // The 65 customers in roster order: a customer's index is its position plus 1.
  static const std::vector<RosterEntry>& roster();

 private:
  const RosterEntry& entry;
};

}  // namespace ph
