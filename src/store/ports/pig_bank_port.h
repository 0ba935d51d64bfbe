#pragma once
// The pig bank's side of a bought bank: pays its gold with the order id, empties the bank and shows the gold.
// By default there is no bank.
#include <string>

namespace store {

class PigBankPort {
 public:
  virtual ~PigBankPort() = default;
  virtual void SettleBoughtBank(const std::string& /*dillId*/) {}
};

}  // namespace store
