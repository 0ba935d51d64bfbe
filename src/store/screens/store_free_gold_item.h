#pragma once
// The store's free gold: a rewarded video grants a fixed amount a few times a day, with a wait between two views
// and, once today's views are spent, until local midnight.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/ui_component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace shell {
class MButton;
}

namespace store {

class StoreFreeGoldItem final : public engine::UiComponent {
 public:
  struct Parts {
    engine::Text *numTex = nullptr, *rewardTex = nullptr, *timeLeftText = nullptr;
    engine::SceneObject* timeLeftRoot = nullptr;
    engine::Image* buttonImage = nullptr;
    shell::MButton* button = nullptr;
    // What the button shows while a view can be watched (the video mark, "Free", the views left); the wait shows
    // in their place.
    std::vector<engine::SceneObject*> readyLook;
  };

  explicit StoreFreeGoldItem(Parts parts) : parts_(parts) {}

  void InitData();
  void ClickAd(shell::MButton* = nullptr);

  int64_t LeftSeconds() const { return leftTimesCache_; }
  const Parts& GetParts() const { return parts_; }

  void OnCreated() override;
  void OnFrame() override;

 private:
  void Refresh();
  void OnVideo(const std::string& result);

  Parts parts_;
  int reward_ = 0;
  double times_ = 0;
  int64_t leftTimesCache_ = 0;
};

}  // namespace store
