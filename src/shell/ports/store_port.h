#pragma once
// What the shell asks of the store.

namespace shell {

class StorePort {
 public:
  virtual ~StorePort() = default;

  // The store has returned its products and can sell.
  virtual bool IsInitialized() const { return false; }
};

}  // namespace shell
