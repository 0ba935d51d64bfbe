#pragma once
// The road's event dialog and its home entrance.
#include "activities/common/countdown_text.h"
#include "activities/road_to_riches/road_to_riches_progress.h"
#include "engine/ui/text.h"
#include "shell/ui/dialog_base.h"
#include "shell/widgets/m_button.h"

namespace engine {
class SceneObject;
}

namespace activities {

class RoadToRichesDialog final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "RoadToRichesDialog";
  struct Parts {
    engine::Handle<engine::Text> countdown;
    engine::Handle<RoadToRichesProgress> road;
    engine::Handle<shell::MButton> play, close;
  };

  // On the dialog layer; null when it cannot be made.
  static RoadToRichesDialog* Open();

  RoadToRichesDialog(engine::SceneObject* panel, Parts parts) : DialogBase(panel), parts_(std::move(parts)) {}
  void OnCreated() override;
  void OnStarted() override;
  void OnFrame() override;

  void ClickPlay(shell::MButton* button);
  void ClickClose(shell::MButton* button);
  float SecondsLeft() const { return countdown_.Left(); }

 private:
  Parts parts_;
  SecondsCountdown countdown_;
  bool closing_ = false;
};

// On the home screen's slot node: the step reached and the period's countdown.
class RoadToRichesEntrance final : public engine::Component {
 public:
  RoadToRichesEntrance(engine::Text* number, engine::Text* countdown, shell::MButton* button)
      : number_(number), countdown_(countdown), button_(button) {}

  // The home refresh: whether it shows.
  bool Init();
  void OnCreated() override;
  void OnDestroyed() override;
  void OnFrame() override;
  void ClickEntrance(shell::MButton* button);

 private:
  engine::Handle<engine::Text> number_, countdown_;
  engine::Handle<shell::MButton> button_;
  SecondsCountdown seconds_;
};

// Adds the road widget to an empty node once; the one already there otherwise.
RoadToRichesProgress* PlaceRoadWidget(engine::SceneObject& slot);
RoadToRichesEntrance* BuildRoadEntrance(engine::SceneObject& slot);
void RegisterRoadToRichesTemplates();

}  // namespace activities
