#pragma once
// The booster dialog at the end of a level's loading, and the win-streak track's description before it.
#include <vector>

#include "economy/boosters/booster_item.h"
#include "economy/boosters/booster_victory_item.h"
#include "engine/ui/image.h"
#include "shell/ui/dialog_base.h"
#include "shell/ui/layer_enum.h"

namespace economy {

class BoosterBox final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "BoosterBox";
  static constexpr int kLayer = shell::LayerEnum::Popup;

  struct Parts {
    engine::Handle<engine::Text> titleText;
    engine::Handle<shell::MButton> closeButton, playButton, descriptionButton;
    engine::Handle<engine::SceneObject> selectedObject, victoryRoot;
    engine::Handle<engine::Image> progressImage;
    std::vector<engine::Handle<BoosterVictoryItem>> victoryItems;
    std::vector<engine::Handle<BoosterItem>> boosterItems;
  };

  BoosterBox(engine::SceneObject* panel, Parts parts) : DialogBase(panel), parts_(std::move(parts)) {}

  static BoosterBox* Create();

  void OnCreated() override;
  void ClickPlay(shell::MButton* = nullptr);
  void ClickClose(shell::MButton* = nullptr);
  void ClickDescription(shell::MButton* = nullptr);

  const Parts& GetParts() const { return parts_; }

 private:
  void ShowTrack();

  Parts parts_;
  bool done_ = false;
};

class BoosterDescriptionBox final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "BoosterDescriptionBox";

  struct Parts {
    engine::Handle<engine::Text> titleText;
    engine::Handle<shell::MButton> closeButton, playButton;
    std::vector<engine::Handle<BoosterVictoryItem>> victoryItems;
    // What each booster does, with the amount one of the track gives.
    std::vector<std::pair<data::PropID, engine::Handle<engine::Text>>> descriptions;
  };

  BoosterDescriptionBox(engine::SceneObject* panel, Parts parts) : DialogBase(panel), parts_(std::move(parts)) {}

  static BoosterDescriptionBox* Create();

  // Opens the booster dialog once this one has closed.
  bool OpenBoosterBox = false;

  void OnCreated() override;
  void OnStarted() override;
  void ClickClose(shell::MButton* = nullptr);

 private:
  Parts parts_;
  bool closed_ = false;
};

// Fills track items with the reward rows; items past the rows hide.
void FillTrackItems(const std::vector<engine::Handle<BoosterVictoryItem>>& items);

}  // namespace economy
