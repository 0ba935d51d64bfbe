/*
 * Finds out whether the device has haptics, keeps the on/off state and passes impacts to the
 * native class. The instance is reached through a handle in an engine service, set by the first
 * controller in OnCreated and cleared by that same one in OnDestroyed.
 */
#include "platform/vibration/vibration_controller.h"

#include "data/records/settings.h"
#include "data/store/storage_mgr.h"
#include "engine/engine.h"
#include "engine/native/native_bridge.h"
#include "platform/bridges/android_classes.h"

namespace platform {
namespace {

struct Current {
  engine::Handle<VibrationController> controller;
};

}  // namespace

VibrationController* VibrationController::I() {
  // FindService may give null; that and an empty handle both mean there is no controller.
  const Current* current = engine::FindService<Current>();
  return current ? current->controller.Get() : nullptr;
}

void VibrationController::Create() {
  engine::Engine::Current().CreateObject("VibrationController")->AddComponent<VibrationController>();
}

bool VibrationController::HapticsSupported() {
  auto& bridge = engine::native::NativeBridge::Instance();
  if (!bridge.FindClass(android::kHaptics)) return false;
  const auto supported = bridge.CallStatic(android::kHaptics, "isSupported");
  // An answer that is not a bool counts as unsupported.
  const bool* value = std::get_if<bool>(&supported);
  return value && *value;
}

void VibrationController::OnCreated() {
  Current& current = engine::Service<Current>();
  if (!current.controller) {
    current.controller = this;
    isInstance_ = true;
    // Only an object without a parent is made persistent.
    if (!Object().Parent()) Owner().MakePersistent(&Object());
  }
  // Filled before the default is asked for: I() already finds a first controller here, and
  // DeviceDefaults answers from this field.
  hapticsSupported_ = HapticsSupported();
  isShockdOn_ = data::StorageMgr::GetBool("Settings.bVibrate", data::VibrateByDefault());
}

void VibrationController::OnDestroyed() {
  // A later controller that was never the instance must not clear the first one's handle.
  if (isInstance_)
    if (Current* current = engine::FindService<Current>()) current->controller = nullptr;
}

void VibrationController::Play(const char* style) const {
  if (!isShockdOn_) return;
  engine::native::NativeBridge::Instance().CallStatic(android::kHaptics, "impact", {std::string(style)});
}

}  // namespace platform
