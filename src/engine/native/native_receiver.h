#pragma once
// Receives the native bridge's messages on its scene object: handlers by method name.
#include <functional>
#include <map>
#include <string>

#include "engine/component.h"

namespace engine::native {

class NativeReceiver final : public Component {
 public:
  using Handler = std::function<void(const std::string& text)>;

  void On(const std::string& method, Handler handler) { handlers_[method] = std::move(handler); }
  // False when no handler has that name.
  bool Receive(const std::string& method, const std::string& text) const;

 private:
  std::map<std::string, Handler> handlers_;
};

}  // namespace engine::native
