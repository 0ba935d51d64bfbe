// The texts the plug-ins send back: JSON objects made from text, and the attribution's conversion report.
#include <string>

#include "engine/native/native_bridge.h"
#include "shell/boot/conversion_data.h"
#include "support/fuzz_engine.h"
#include "support/target.h"

void fuzz::Target(std::string_view input) {
  TheEngine();
  const std::string text(input);
  engine::native::NativeBridge::NewJsonObject(text);
  shell::OnConversionDataSuccess(text);
}
