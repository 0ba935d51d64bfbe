/*
 * Declares the event's views, which take their parts ready-made through constructors and hold them
 * by handle, so a missing part is skipped. Wiring clicks is left to OnCreated and filling in data
 * to Init or Show, which must be called before a view means anything. The entrance's static
 * functions create the two dialogs, set their onClose and call Show in that order.
 */
#pragma once
// The victories event's dialog with its chest track, the start notice, the rules, the home entrance and the
// victory screen's banner.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "activities/victories/victories_activity_mgr.h"
#include "engine/animation/skeleton_figure.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shell/ui/dialog_base.h"
#include "shell/ui/popup_content.h"
#include "shell/widgets/m_button.h"

namespace screens {
class HomeVisit;
}

namespace activities {

// One chest on the track. It draws from its own copy of the reward info and can be opened by
// itself, apart from the dialog's main button.
class VictoriesActivityRewardItem final : public engine::Component {
 public:
  struct Parts {
    engine::Handle<engine::Text> condition;
    engine::Handle<engine::Image> background;
    // Indexed by state: 0 uses the first sprite, 1 and 2 the second.
    std::array<engine::SpritePtr, 2> backgrounds;  // locked, unlocked
    engine::Handle<engine::SkeletonFigure> figure;
    engine::Handle<shell::MButton> button;
  };
  explicit VictoriesActivityRewardItem(Parts parts) : parts_(std::move(parts)) {}

  // The chest's place on the track counted from 1, as text; it is handed to the manager when the
  // chest is opened.
  std::string boxName;
  VictoriesActivityRewardInfo info;
  // Set by the dialog before Init; runs after the reward dialog calls back, while rewardState is
  // still 1.
  std::function<void()> onReceived;

  void Init(std::string name, VictoriesActivityRewardInfo rewardInfo);
  void Redraw();
  void ClickReceive(shell::MButton* button = nullptr);
  // "idle", "close-idle" or "open-idle".
  const char* Pose() const;
  void OnCreated() override;

 private:
  Parts parts_;
};

class VictoriesActivityDialog final : public shell::PopupContent {
 public:
  struct Parts {
    // In track order: item i shows reward info i, so the order here must follow ascending
    // Condition.
    std::vector<engine::Handle<VictoriesActivityRewardItem>> items;
    engine::Handle<engine::SceneObject> track;  // the chests' parent
    engine::Handle<engine::Image> bar;
    engine::Handle<engine::SceneObject> best;
    engine::Handle<engine::Text> bestText, description, countdown, energyText;
    engine::Handle<engine::SceneObject> energy;
    engine::Handle<shell::MButton> main, close, help, share;
  };
  explicit VictoriesActivityDialog(Parts parts) : parts_(std::move(parts)) {}

  // Runs at most once, whichever way the dialog closes, and is emptied before the call.
  std::function<void()> onClose;

  void Show();
  void ClickPlayOrReceive(shell::MButton* button = nullptr);
  void ClickClose(shell::MButton* button = nullptr);
  void ClickHelp(shell::MButton* button = nullptr);
  void ShareVictoryInfo(shell::MButton* button = nullptr);
  int CanReceiveNum() const { return canReceiveNum_; }

  void OnCreated() override;
  void OnShown() override;
  void OnFrame() override;
  void OnClose() override;

 private:
  void RefreshUI();
  void Place(engine::SceneObject* node, int value) const;
  // Chests nearer one another than their width are drawn smaller, so that none covers another.
  void FitChests();
  void Closing();

  Parts parts_;
  // Ready chests not yet opened. Above zero the main button opens chests and the close button is
  // hidden; at zero it starts play.
  int canReceiveNum_ = 0;
  // Remaining seconds when the dialog was last shown; the countdown is this minus shownTime_.
  int secondsLeft_ = 0;
  double shownTime_ = 0;
  // Set by Closing and not cleared, so a closed dialog ignores frames and main clicks.
  bool closed_ = false;
};

class VictoriesActivityStartNoticeDialog final : public shell::PopupContent {
 public:
  explicit VictoriesActivityStartNoticeDialog(engine::Text* hours) : hours_(hours) {}
  std::function<void()> onClose;
  void Show();
  void ClickClose(shell::MButton* button = nullptr);

 private:
  engine::Handle<engine::Text> hours_;
  bool closing_ = false;
};

class VictoriesActivityHelpDialog final : public shell::DialogBase {
 public:
  using DialogBase::DialogBase;
};

// Home button of the event. It keeps its own copy of the status, so Init has to run again after
// the manager's status changes.
class VictoriesActivityEntrance final : public engine::Component {
 public:
  VictoriesActivityEntrance(engine::SceneObject* preStart, engine::Text* time, shell::MButton* button)
      : preStart_(preStart), time_(time), button_(button) {}

  // The home refresh: whether it shows. `visit` is the home content's, for its pop-up check.
  bool Init(const screens::HomeVisit* visit = nullptr);
  void ClickEntrance(shell::MButton* button = nullptr);
  void OnCreated() override;
  void OnFrame() override;

  static VictoriesActivityDialog* EnterActivityDialog(std::function<void()> onClose = nullptr);
  static VictoriesActivityStartNoticeDialog* EnterActivityStartNoticeDialog(std::function<void()> onClose = nullptr);

 private:
  void OpenPopup(bool queued);

  engine::Handle<engine::SceneObject> preStart_;
  engine::Handle<engine::Text> time_;
  engine::Handle<shell::MButton> button_;
  VictoriesActivityState status_ = VictoriesActivityState::NoStart;
  // Not owned: the visit must outlive its use here, since a queued pop-up calls CheckPopup on it.
  const screens::HomeVisit* visit_ = nullptr;
  // Seconds last written to the text; -1 forces the next write.
  int shownSeconds_ = -1;
};

class VictoriesActivityBanner final : public engine::Component {
 public:
  explicit VictoriesActivityBanner(shell::MButton* go) : go_(go) {}
  // Receives the configured look-ad flag when the button is clicked.
  std::function<void(bool)> onGo;
  bool Show();
  void ClickGo(shell::MButton* button = nullptr);
  void OnCreated() override;

 private:
  engine::Handle<shell::MButton> go_;
};

// The banner in an empty node, made once.
VictoriesActivityBanner* PlaceVictoriesBanner(engine::SceneObject& slot);
VictoriesActivityEntrance* BuildVictoriesEntrance(engine::SceneObject& slot);
void RegisterVictoriesTemplates();

}  // namespace activities
