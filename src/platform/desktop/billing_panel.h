#pragma once
// The purchase confirmation of the billing stand-in, over every layer: the product's title and price, Buy and Cancel.
#include <functional>
#include <string>

#include "engine/component.h"

namespace platform::desktop {

class BillingPanel final : public engine::Component {
 public:
  static engine::SceneObject* Open(const std::string& title, const std::string& price,
                                   std::function<void(bool bought)> done);
  // As its buttons do.
  void Answer(bool bought);

 private:
  std::function<void(bool)> done_;
};

}  // namespace platform::desktop
