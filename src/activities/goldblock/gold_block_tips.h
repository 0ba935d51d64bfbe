#pragma once
// Two tips of the gold-block activity: the box tip lists a row's rewards, the item tip tells what a reward cell is
// for. Each stands 320 units to the right of the node it explains; a press anywhere closes it. No screen opens them
// yet.
#include <string>

#include "data/config/cells.h"
#include "engine/handle.h"
#include "shell/ui/dialog_base.h"

namespace engine {
class Text;
}
namespace shell {
class LanguageText;
}

namespace activities {

class GoldBlockTip : public shell::DialogBase {
 public:
  static constexpr float kBeside = 320;
  struct Parts {
    engine::Handle<engine::SceneObject> bg;
    engine::Handle<engine::Text> wordInfo;
    engine::Handle<shell::LanguageText> languageText;
  };

  explicit GoldBlockTip(Parts parts) : DialogBase(nullptr, 0), parts_(std::move(parts)) {}

  // The text of that key beside `target`.
  void ShowWord(const engine::SceneObject& target, const std::string& languageKey);

 protected:
  void Place(const engine::SceneObject& target);
  Parts parts_;
};

class GoldBlockBoxTip final : public GoldBlockTip {
 public:
  static constexpr const char* kPath = "Prefabs/UI/GoldBlock/GoldBlockBoxTip";
  GoldBlockBoxTip(Parts parts, engine::SceneObject* itemParentTran)
      : GoldBlockTip(std::move(parts)), itemParentTran_(itemParentTran) {}

  // A reward cell a pair, under the text "Language503".
  void ShowReward(const engine::SceneObject& target, const data::IntMap& rewards);

 private:
  engine::Handle<engine::SceneObject> itemParentTran_;
};

class GoldBlockItemTip final : public GoldBlockTip {
 public:
  static constexpr const char* kPath = "Prefabs/UI/GoldBlock/GoldBlockItemTip";
  GoldBlockItemTip(Parts parts, engine::SceneObject* itemObj) : GoldBlockTip(std::move(parts)), itemObj_(itemObj) {}

  // The text "Language502", without the cell.
  void ShowReward(const engine::SceneObject& target, int propId);

 private:
  engine::Handle<engine::SceneObject> itemObj_;
};

void RegisterGoldBlockTipTemplates();

}  // namespace activities
