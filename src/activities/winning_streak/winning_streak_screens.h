#pragma once
// The winning-streak ranking's home entrance, activation, ranking, end and medals dialogs, and its tips.
#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/ui/text.h"
#include "shell/ui/dialog_base.h"
#include "shell/widgets/m_button.h"

namespace activities {

// "x{0}" of a medal count.
std::string MedalText(int medals);
// The wheel's labels: one per stage, the next win's sector marked.
std::string WheelText();

class WinningStreakRankButton final : public engine::Component {
 public:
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
  bool _counting = false;
};

// A dialog with a countdown label.
class WinningStreakDialog : public shell::DialogBase {
 public:
  using DialogBase::DialogBase;
  engine::Handle<engine::Text> timeText;
  void OnFrame() override;

 protected:
  void StartCountdown(float seconds);

 private:
  float remaining_ = 0;
  bool counting_ = false;
};

class WinningStreakRankActivateDialog final : public WinningStreakDialog {
 public:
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
  std::function<void(bool)> _onCloseCallback;
  bool _enteredLevel = false;
};

class WinningStreakRankDialog final : public WinningStreakDialog {
 public:
  static constexpr const char* kPath = "WinningStreakRankDialog";
  using WinningStreakDialog::WinningStreakDialog;
  engine::Handle<engine::Text> wheel;
  std::vector<engine::Handle<engine::Text>> rows;
  engine::Handle<engine::Text> own;
  void OnStarted() override;
};

class WinningStreakRankEndDialog final : public WinningStreakDialog {
 public:
  static constexpr const char* kPath = "WinningStreakRankEndDialog";
  using WinningStreakDialog::WinningStreakDialog;
  std::vector<engine::Handle<engine::Text>> rows;
  engine::Handle<engine::Text> own;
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

// The start tip inside the level: the next win's medals for a few seconds.
class WinningStreakStartTip final : public engine::Component {
 public:
  explicit WinningStreakStartTip(engine::Text* medals) : _medalTex(medals) {}
  static void Show(engine::SceneObject& holder, float delayShow);
  void OnFrame() override;

 private:
  engine::Handle<engine::Text> _medalTex;
  float _delay = -1;
  float _shownFor = -1;
  float _stopTime = 3;
};

void ShowWinningStreakFailTips(engine::SceneObject& one, engine::SceneObject& two);

void InstallWinningStreakScreens();

}  // namespace activities
