/*
 * Opens a dialog from its template path and ties the caller's closing call to the dialog object's
 * own lifetime, through a component that runs the call when that object is destroyed.
 */
#include "screens/home/pop_ups.h"

#include "engine/component.h"
#include "engine/scene_object.h"
#include "shell/assets/load_mgr.h"
#include "shell/ui/scene_mgr.h"

namespace screens {
namespace {

class ClosingCall final : public engine::Component {
 public:
  explicit ClosingCall(std::function<void()> call) : call_(std::move(call)) {}
  void OnDestroyed() override {
    // Takes the call out of the member before running it, so it runs at most once.
    if (auto call = std::exchange(call_, nullptr)) call();
  }

 private:
  std::function<void()> call_;
};

}  // namespace

shell::LayerContent* OpenPopUp(const std::string& path, std::function<void()> onClosed) {
  // A feature that is not there opens nothing.
  if (path.empty() || !shell::LoadMgr::Load<engine::Template>(path)) return nullptr;
  shell::LayerContent* content = shell::SceneMgr::AddTopNode(path);
  if (content && onClosed) content->Object().AddComponent<ClosingCall>(std::move(onClosed));
  return content;
}

}  // namespace screens
