#pragma once
// The bubble beside an ad reward box: a localised word, or the box's rewards. The first press anywhere closes it.
#include <string>

#include "data/config/cells.h"
#include "shell/ui/dialog_base.h"
#include "shell/ui/layer_enum.h"

namespace engine {
class Text;
}

namespace economy {

class AdRewardBoxTip final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/AdRewardBoxTip";
  static constexpr int kLayer = shell::LayerEnum::Tip;
  // From the target to the bubble, in the bubble's local space.
  static constexpr float kOffsetX = 365, kOffsetY = 230;

  struct Nodes {
    engine::SceneObject* bg;
    engine::SceneObject* itemParentTran;
    engine::SceneObject* itemObj;  // the reward cell's template
    engine::SceneObject* wordInfo;
    engine::Text* languageText;
  };

  explicit AdRewardBoxTip(const Nodes& nodes) : DialogBase(nullptr, 0), nodes_(nodes) {}

  static AdRewardBoxTip* Create();

  void ShowWord(const engine::SceneObject& target, const std::string& languagekey);
  void ShowReward(const engine::SceneObject& target, const data::IntMap& rewards);

  void OnCreated() override;

 private:
  void PlaceAt(const engine::SceneObject& target);

  Nodes nodes_;
};

void RegisterAdRewardBoxTipTemplate();

}  // namespace economy
