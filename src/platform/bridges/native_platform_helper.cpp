/*
 * Keeps one persistent component that holds the Android game activity and asks it for the country
 * code. Init creates the object and registers the component in the Current service, through which
 * Instance finds it. The activity is fetched once, in OnCreated, and GetCountryCode depends on
 * that result.
 */
#include "platform/bridges/native_platform_helper.h"

#include "engine/engine.h"
#include "engine/native/native_bridge.h"
#include "engine/native/native_receiver.h"
#include "platform/bridges/android_classes.h"

namespace platform::NativePlatform {
namespace {

struct Current {
  engine::Handle<Helper> helper;
};

}  // namespace

void Helper::Init() {
  if (Instance()) return;
  engine::Engine& engine = engine::Engine::Current();
  engine::SceneObject* object = engine.CreateObject(kObject);
  engine.MakePersistent(object);
  // The reply "CallBack" is accepted and dropped.
  object->AddComponent<engine::native::NativeReceiver>()->On("CallBack", [](const std::string&) {});
  engine::Service<Current>().helper = object->AddComponent<Helper>();
}

Helper* Helper::Instance() {
  const Current* current = engine::FindService<Current>();
  return current ? current->helper.Get() : nullptr;
}

void Helper::OnCreated() {
  auto& bridge = engine::native::NativeBridge::Instance();
  // Without the class, activity_ stays null and GetCountryCode gives none from then on.
  if (!bridge.FindClass(android::kGameActivity)) return;
  const auto instance = bridge.GetStatic(android::kGameActivity, "instance");
  if (const auto* object = std::get_if<std::shared_ptr<engine::native::NativeObject>>(&instance)) activity_ = *object;
}

std::optional<std::string> Helper::GetCountryCode() const {
  if (!activity_) return std::nullopt;
  const auto code = engine::native::NativeBridge::Instance().Call(activity_, "getCountryZipCode");
  const auto* text = std::get_if<std::string>(&code);
  // An answer that is not text counts as no code, while an empty text is passed on as it is.
  if (!text) return std::nullopt;
  return *text;
}

}  // namespace platform::NativePlatform
