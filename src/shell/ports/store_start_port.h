#pragma once
// What the loading chain asks of the store. By default it has nothing to start.
#include <functional>

namespace shell {

class StoreStartPort {
 public:
  virtual ~StoreStartPort() = default;

  // A store that fails to start may never call back.
  virtual void Init(std::function<void(bool success)> callback) { callback(true); }
  virtual void QueryIncompletePurchase() {}
};

}  // namespace shell
