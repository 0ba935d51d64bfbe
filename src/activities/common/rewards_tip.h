#pragma once
// The reward tip of the activities' boards: a bubble beside a row's reward box listing its rewards, or a word. Any
// press closes it.
#include <string>

#include "data/config/cells.h"
#include "engine/ui/text.h"
#include "shell/ui/dialog_base.h"

namespace activities {

class StarActivityRewardsTip final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "Prefabs/UI/Activity/StarActivity/RewardInfoTipOnStarActivity";
  static constexpr float kRight = 285, kAbove = 215;

  using DialogBase::DialogBase;
  engine::Handle<engine::SceneObject> _bg, itemParentTran, itemObj;
  engine::Handle<engine::Text> _wordInfo, _languageText;

  // On the tip layer; null without the template.
  static StarActivityRewardsTip* Open();

  void OnFrame() override;
  void ShowReward(engine::SceneObject& target, const data::IntMap& rewards);
  void ShowWord(engine::SceneObject& target, const std::string& languagekey);

 private:
  void PlaceBeside(engine::SceneObject& target);
  int frames_ = 0;
};

void RegisterRewardsTipTemplate();

}  // namespace activities
