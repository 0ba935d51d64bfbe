#pragma once
// The gold-block box: the current row's progress and reward, the time left and a button that starts a level.
#include "shell/ui/dialog_show.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace economy {
class PropItem;
}

namespace activities {

class GoldBlockBox final : public shell::DialogShow {
 public:
  static constexpr const char* kPath = "Prefabs/UI/GoldBlock/GoldBlockBox";

  struct Parts {
    engine::Handle<engine::Text> countText, timeLeft, description;
    engine::Handle<engine::Image> progress;
    engine::Handle<shell::MButton> playButton, rewardBox;
    engine::Handle<economy::PropItem> propItem;
  };

  GoldBlockBox(engine::SceneObject* panel, Parts parts) : DialogShow(panel), parts_(std::move(parts)) {}

  static GoldBlockBox* Open();

  // Closes it and lets the home pop-up queue go on.
  void ClickClose(shell::MButton* = nullptr);
  void ClickPlay(shell::MButton*);
  float Remaining() const { return remaining_; }

  void OnCreated() override;
  void OnFrame() override;

 private:
  Parts parts_;
  float remaining_ = 0;
  bool closing_ = false;
};

}  // namespace activities
