/*
 * Declares the classes behind the ranking's screens, which hold engine handles to their labels and
 * widgets. Three dialogs take their countdown from a common base, and two derive straight from the
 * shell's dialog base. Widgets come in through constructors or public handle fields, and results
 * go back through the callbacks that some Create functions take. The in-level start tip moves
 * through phases as frames pass, while the two fail tips are filled by Init.
 */
#pragma once
// The winning-streak ranking's home entrance, activation, ranking, end and medals dialogs, and its tips.
#include <functional>
#include <vector>

#include "activities/winning_streak/winning_streak_board.h"
#include "activities/winning_streak/winning_streak_turntable.h"
#include "engine/component.h"
#include "engine/ui/text.h"
#include "foundation/events/event_subscriber.h"
#include "shell/ui/dialog_base.h"
#include "shell/widgets/m_button.h"

namespace activities {

// "x{0}" of a medal count.
std::string MedalText(int medals);
// The wheel's labels: one per stage, the next win's sector marked.
std::string WheelText();

class WinningStreakRankButton final : public engine::Component {
 public:
  // Both arguments are engine::Text pointers, so a swapped call still compiles: the countdown
  // label comes first, the place label second.
  WinningStreakRankButton(engine::Text* time, engine::Text* place) : _timeTex(time), _rankingTex(place) {}
  void OnCreated() override;
  void OnDestroyed() override;
  // Whether the entrance shows.
  bool UpdateInfo();
  void OnFrame() override;
  void ClickEntrance();

 private:
  engine::Handle<engine::Text> _timeTex;
  engine::Handle<engine::Text> _rankingTex;
  float _remaining = 0;
  // Carries what `_remaining` cannot: a value of 0 is both the state before a countdown and the
  // state after one.
  bool _counting = false;
};

// A dialog with a countdown label.
class WinningStreakDialog : public shell::DialogBase {
 public:
  using DialogBase::DialogBase;
  engine::Handle<engine::Text> timeText;
  // A subclass that overrides this has to call it as well, since the countdown's state is private
  // to this class and its per-frame step would otherwise be skipped.
  void OnFrame() override;

 protected:
  // The one way for a subclass to set the countdown; the three dialogs derived below do not
  // override OnFrame, so the step here serves them unchanged.
  void StartCountdown(float seconds);

 private:
  float remaining_ = 0;
  bool counting_ = false;
};

class WinningStreakRankActivateDialog final : public WinningStreakDialog {
 public:
  // Each concrete dialog has its own path, spelled like its class; WinningStreakDialog has none.
  static constexpr const char* kPath = "WinningStreakRankActivateDialog";
  using WinningStreakDialog::WinningStreakDialog;
  engine::Handle<engine::SceneObject> notActivateRoot;
  engine::Handle<engine::Text> unlockLvTex;
  engine::Handle<engine::SceneObject> activateRoot;

  // `onCloseCallback` gets whether the player entered a level.
  static WinningStreakRankActivateDialog* Create(std::function<void(bool)> onCloseCallback);
  void OnStarted() override;
  void ClickActivate();
  void ClickClose();

 private:
  // Empty if Create got an empty function; calling an empty std::function throws
  // std::bad_function_call, so test it first.
  std::function<void(bool)> _onCloseCallback;
  // Starts false, so a dialog closed without entering a level reports false.
  bool _enteredLevel = false;
};

// How the ranking works; its close button acts once.
class WinningStreakRankHelpDialog final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "WinningStreakRankHelpDialog";
  using DialogBase::DialogBase;
  engine::Handle<engine::SceneObject> _tipRoot;
  engine::Handle<shell::MButton> _closeButton;

  static WinningStreakRankHelpDialog* Create();
  void OnStarted() override;
  void ClickClose();
  bool CanClose() const { return _isCanClose; }

 private:
  // False from construction, so CanClose refuses until the dialog's own code sets it; it is
  // private, with no setter.
  bool _isCanClose = false;
};

class WinningStreakRankDialog final : public WinningStreakDialog {
 public:
  static constexpr const char* kPath = "WinningStreakRankDialog";
  using WinningStreakDialog::WinningStreakDialog;
  engine::Handle<WinningStreakRankTurntable> _turntable;
  engine::Handle<WinningStreakRankScrollView> _scrollView;
  engine::Handle<WinningStreakRankCellItem> _ownItem;
  void OnStarted() override;
};

class WinningStreakRankEndDialog final : public WinningStreakDialog {
 public:
  static constexpr const char* kPath = "WinningStreakRankEndDialog";
  using WinningStreakDialog::WinningStreakDialog;
  engine::Handle<WinningStreakRankScrollView> _scrollView;
  engine::Handle<WinningStreakRankCellItem> _ownItem;
  engine::Handle<shell::MButton> receiveButton;
  engine::Handle<shell::MButton> trueButton;

  static WinningStreakRankEndDialog* Create(std::function<void()> onCloseCallback);
  void OnStarted() override;
  void ClickReceive();
  void ClickTrue();

 private:
  std::function<void()> _onCloseCallback;
  int _place = 0;
};

class WinningStreakRankGetMedalsDialog final : public shell::DialogBase {
 public:
  static constexpr const char* kPath = "WinningStreakRankGetMedalsDialog";
  using DialogBase::DialogBase;
  engine::Handle<engine::SceneObject> tipRoot;
  engine::Handle<engine::Text> medalTex;
  float _waitingTime = 2;

  // Opens nothing, and goes on at once, without its template.
  static void Create(int medals, std::function<void()> onCloseCallback);
  void OnFrame() override;
  void ClickClose();
  bool CanClose() const { return _isCanClose; }

 private:
  std::function<void()> _onCloseCallback;
  bool _isCanClose = false;
};

// The start tip inside the level: the next win's medals drop in for a few seconds.
class WinningStreakStartTip final : public engine::Component {
 public:
  static constexpr const char* kOpenId = "Winning_StreakRanking_GameStart_Tip_Open";
  static constexpr const char* kCloseId = "Winning_StreakRanking_GameStart_Tip_Close";
  static constexpr float kBoosterDelay = 2;

  WinningStreakStartTip(engine::SceneObject* root, engine::Text* medals) : _root(root), _medalTex(medals) {}
  // Places the tip in `holder` once.
  static WinningStreakStartTip* Place(engine::SceneObject& holder);
  static void Show(engine::SceneObject& holder, float delayShow);
  void Show(float delayShow);
  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;
  // Tells whether the root is active, not which phase runs; a missing root counts as not showing.
  bool Showing() const { return _root && _root->ActiveSelf(); }

 private:
  // One value at a time, so the wait before the drop, the motion in, the rest and the motion out
  // cannot overlap.
  enum class Phase { Hidden, Waiting, Entering, Resting, Leaving };

  void PlayAnimation();
  void Leave();
  void StopAnimation();

  engine::Handle<engine::SceneObject> _root;
  engine::Handle<engine::Text> _medalTex;
  // Seconds of rest alone: `_timeLeft` covers them once the tip is in, so the motions in and out
  // come on top.
  float _stopTime = 3;
  Phase _phase = Phase::Hidden;
  float _timeLeft = 0;  // of `_stopTime`, once it is in
  glm::vec2 _OriginalPosition{0.f};
  foundation::EventSubscriber _eventSubscriber;
};

class WinningStreakRankFailTipOne final : public engine::Component {
 public:
  explicit WinningStreakRankFailTipOne(engine::Text* medals) : _medalTex(medals) {}
  void Init();

 private:
  engine::Handle<engine::Text> _medalTex;
};

class WinningStreakRankFailTipTwo final : public engine::Component {
 public:
  explicit WinningStreakRankFailTipTwo(WinningStreakRankTurntable* wheel) : _turntable(wheel) {}
  void Init();
  WinningStreakRankTurntable* Turntable() const { return _turntable.Get(); }

 private:
  engine::Handle<WinningStreakRankTurntable> _turntable;
};

// Takes references, so both tip objects have to exist before the call.
void ShowWinningStreakFailTips(engine::SceneObject& one, engine::SceneObject& two);

void InstallWinningStreakScreens();

}  // namespace activities
