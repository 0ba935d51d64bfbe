/*
 * Runs the handler stored under the method name and reports whether there was one.
 */
#include "engine/native/native_receiver.h"

namespace engine::native {

bool NativeReceiver::Receive(const std::string& method, const std::string& text) const {
  const auto it = handlers_.find(method);
  if (it == handlers_.end()) return false;
  it->second(text);
  return true;
}

}  // namespace engine::native
