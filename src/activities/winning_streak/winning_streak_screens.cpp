/*
 * Builds and runs the season's screens: the home entrance, the dialogs, the tip shown in a level
 * and the tips on failure. The Build functions assemble templates and hand their parts to a
 * component; SceneMgr creates a dialog by its path, and the dialog then fills itself from the
 * ranking manager, which holds the season's state. The activation and end dialogs clear the flags
 * that made them pop up, and the end dialog's event makes the entrance read the state again.
 * InstallWinningStreakScreens has to run before the first of these dialogs is created.
 */
#include "activities/winning_streak/winning_streak_screens.h"

#include <algorithm>
#include <string>

#include "activities/winning_streak/winner_streak_rank_manager.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/user.h"
#include "data/records/winning_streak_rank.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/tween/tweens.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "play/flow/game_manager.h"
#include "play/flow/play_events.h"
#include "play/ports/energy_port.h"
#include "screens/ports/home_entrances.h"
#include "shell/kit/kit.h"
#include "shell/language/language_extend.h"
#include "shell/language/language_manager.h"
#include "shell/ui/scene_mgr.h"
#include "shell/ui/tween_mgr.h"
#include "shell/widgets/entrance_cell.h"

namespace activities {
namespace {

namespace kit = shell::kit;
using data::DB;

// Sent by both buttons of the end dialog and heard by the entrance, which then refreshes itself.
constexpr const char* kEndPushClose = "Winning_Streak_Ranking_End_Push_Close";

WinnerStreakRankManager& Ranking() { return WinnerStreakRankManager::Instance(); }
data::AnalyticsPort& Log() { return engine::Service<data::AnalyticsPort>(); }
int CurrentLevel() { return DB::User().GetCurrentLevel(); }
std::string Text(const std::string& key) { return shell::LanguageManager::Instance().Translate(key); }

std::string Clock(int seconds) {
  // Negative time reads 00:00:00. 3725 gives 01:02:05, and hours do not wrap at a day: 90000 gives
  // 25:00:00.
  seconds = std::max(seconds, 0);
  return foundation::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// Fills the list and the pinned own cell.
void FillRows(WinningStreakRankScrollView* list, WinningStreakRankCellItem* own) {
  // Read once, so that the pinned cell and the list show the same standings. The own cell is
  // filled first, because the rows are then moved into the list.
  std::vector<RankingData> rows = Ranking().GetRankingsData();
  for (const RankingData& row : rows)
    if (row.IsOwn && own) own->InitData(row);
  if (list) list->RefreshItems(std::move(rows));
}

shell::MButton* AddHelpButton(engine::SceneObject* panel) {
  shell::MButton* help =
      kit::IconButton(panel, "Help", kit::Icon::Question, {30, -28, 84, 84, kit::Alignment::TopLeft}, kit::Tone::Blue);
  help->onClick.AddListener(help, [] { WinningStreakRankHelpDialog::Create(); });
  return help;
}

// The entrance, while the home screen exists.
struct EntranceSlot {
  // A handle, because the refresh hook asks for the button on later visits, when it may be gone.
  engine::Handle<WinningStreakRankButton> button;
};

// The common part of the dialogs with a time line. Dialog needs a constructor that takes the
// panel, and a timeText.
template <class Dialog>
Dialog* Board(engine::SceneObject& root, const std::string& title, float height) {
  const kit::Frame frame = kit::DialogFrame(root, title, {680, height});
  auto* dialog = root.AddComponent<Dialog>(frame.panel);
  dialog->timeText = kit::Label(frame.panel, "Time", "00:00:00", {0, -100, 600, 40, kit::Alignment::Top});
  return dialog;
}

// Pins the own cell with its centre `top` below the panel's upper edge and gives the list the
// space down to `bottom`. It reads the panel's height, so Board has to come first.
template <class Dialog>
void AddRows(Dialog* dialog, float top, float bottom) {
  constexpr float kCell = WinningStreakRankCellItem::kHeight;
  dialog->_ownItem =
      WinningStreakRankCellItem::Build(dialog->tfRoot.Get(), {0, -top, 620, kCell, kit::Alignment::Top}, true);
  dialog->_ownItem->Object().SetName("Own");
  // For a panel 1160 high with top 430 and bottom 30: 1160 - (430 + 48 + 12) - 30 = 640. The 12 is
  // the gap under the own cell.
  const float listHeight = dialog->tfRoot->Rect()->SizeDelta().y - (top + kCell / 2 + 12) - bottom;
  dialog->_scrollView = WinningStreakRankScrollView::Build(
      dialog->tfRoot.Get(), {0, bottom + listHeight / 2, 620, listHeight, kit::Alignment::Bottom});
}

void BuildActivate(engine::SceneObject& root) {
  auto* dialog = Board<WinningStreakRankActivateDialog>(root, "WinningStreak_Title", 560);
  engine::SceneObject* panel = dialog->tfRoot.Get();
  // Two bodies in the same spot; OnStarted shows this one in preview and the other one once the
  // season can be activated.
  dialog->notActivateRoot = kit::Node(panel, "NotActivate", {0, 0, 600, 300});
  dialog->unlockLvTex = kit::Caption(dialog->notActivateRoot.Get(), "Unlock", "WinningStreak_Unlock", {0, 0, 560, 90});
  dialog->activateRoot = kit::Node(panel, "Activate", {0, 0, 600, 300});
  kit::Caption(dialog->activateRoot.Get(), "Tip", "WinningStreak_Tip", {0, 40, 560, 120});
  shell::MButton* activate =
      kit::Button(dialog->activateRoot.Get(), "ActivateButton", "WinningStreak_Activate", {0, -100, 320, 104});
  activate->onClick.AddListener(dialog, &WinningStreakRankActivateDialog::ClickActivate);
  AddHelpButton(panel);
  // Goes through ClickClose, since the creator's callback has to hear that no level was entered.
  if (auto* close = panel->Find("Close"))
    close->GetComponent<shell::MButton>()->onClick.AddListener(dialog, &WinningStreakRankActivateDialog::ClickClose);
}

void BuildRanking(engine::SceneObject& root) {
  auto* dialog = Board<WinningStreakRankDialog>(root, "WinningStreak_Title", 1160);
  dialog->_turntable =
      WinningStreakRankTurntable::Build(dialog->tfRoot.Get(), {0, -250, 300, 170, kit::Alignment::Top});
  AddRows(dialog, 430, 30);
  AddHelpButton(dialog->tfRoot.Get());
  if (auto* close = dialog->tfRoot->Find("Close"))
    close->GetComponent<shell::MButton>()->onClick.AddListener(dialog, [dialog] { dialog->_Close(); });
}

void BuildEnd(engine::SceneObject& root) {
  auto* dialog = Board<WinningStreakRankEndDialog>(root, "WinningStreak_Ended", 1100);
  AddRows(dialog, 200, 150);
  // The two buttons overlap; OnStarted shows the one that fits the player's place.
  dialog->receiveButton =
      kit::Button(dialog->tfRoot.Get(), "Receive", "StarLeague_Claim", {0, 84, 320, 104, kit::Alignment::Bottom});
  dialog->trueButton =
      kit::Button(dialog->tfRoot.Get(), "True", "StarLeague_Ok", {0, 80, 320, 104, kit::Alignment::Bottom});
  dialog->receiveButton->onClick.AddListener(dialog, &WinningStreakRankEndDialog::ClickReceive);
  dialog->trueButton->onClick.AddListener(dialog, &WinningStreakRankEndDialog::ClickTrue);
  // Without a corner button the player leaves through one of the two buttons above, which see to
  // the callback and the refresh of the entrance.
  if (auto* close = dialog->tfRoot->Find("Close")) close->SetActive(false);
}

void BuildGetMedals(engine::SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "WinningStreak_Title", {560, 460});
  auto* dialog = root.AddComponent<WinningStreakRankGetMedalsDialog>(frame.panel);
  kit::Picture(frame.panel, "Medal", kit::Icon::Flame, {0, 60, 150, 150});
  dialog->medalTex = kit::Label(frame.panel, "Medals", "", {0, -50, 400, 60}, kit::Outlined(44));
  dialog->tipRoot = kit::Node(frame.panel, "Tip", {0, -130, 500, 60});
  kit::Caption(dialog->tipRoot.Get(), "Text", "WinningStreak_TapToGoOn", {0, 0, 500, 60});
  frame.close->onClick.AddListener(dialog, &WinningStreakRankGetMedalsDialog::ClickClose);
}

void BuildHelp(engine::SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "WinningStreak_Title", {600, 560});
  auto* dialog = root.AddComponent<WinningStreakRankHelpDialog>(frame.panel);
  dialog->_tipRoot = kit::Node(frame.panel, "Tip", {0, -20, 540, 360});
  const kit::TextLook look{28, kit::kInk, engine::Color::Clear(), kit::Alignment::Left};
  const char* keys[] = {"WinningStreak_Help1", "WinningStreak_Help2", "WinningStreak_Help3"};
  const kit::Icon icons[] = {kit::Icon::Flame, kit::Icon::HeartBroken, kit::Icon::Trophy};
  for (int i = 0; i < 3; ++i) {
    // The three rows stand at 120, 5 and -110.
    const float y = 120 - 115.f * static_cast<float>(i);
    kit::Picture(dialog->_tipRoot.Get(), "Icon" + std::to_string(i), icons[i], {-225, y, 72, 72});
    kit::Caption(dialog->_tipRoot.Get(), "Text" + std::to_string(i), keys[i], {50, y, 440, 105}, look);
  }
  dialog->_closeButton = frame.close;
  frame.close->onClick.AddListener(dialog, &WinningStreakRankHelpDialog::ClickClose);
}

void BuildEntrance(engine::SceneObject& slot) {
  using Cell = shell::EntranceCell;
  shell::MButton* open = kit::IconButton(slot, "WinningStreak", kit::Icon::Flame, Cell::kButton, kit::Tone::Red);
  engine::Text* place = kit::Label(open, "Ranking", "", Cell::kCorner, kit::Outlined(24));
  kit::Panel(slot, "Plate", kit::Skin::Plate, Cell::kPlate)->SetRaycastTarget(false);
  engine::Text* time = kit::Label(slot, "Time", "", Cell::kPlate, kit::Outlined(Cell::kLabelSize));
  auto* button = slot.AddComponent<WinningStreakRankButton>(time, place);
  // Lets the refresh hook find the button; a newly built home screen replaces the entry of the one
  // before.
  engine::Service<EntranceSlot>().button = button;
  open->onClick.AddListener(button, &WinningStreakRankButton::ClickEntrance);
}

void EmitPopupClosed() { foundation::DispatcherMgr::Emit("Popup_Closed"); }

}  // namespace

std::string MedalText(int medals) { return "x" + std::to_string(medals); }

std::string WheelText() {
  // An index into the pairs in their text order, which is why the loop below counts them as it
  // goes. With medals 1, 2, 3 and index 1 the text is " x1 [x2] x3 ".
  const int next = WinningStreakRankTurntable::NextWinSector();
  std::string text;
  int index = 0;
  for (const auto& [stage, medals] : Ranking().Const().StageCorrespondingMedal) {
    const bool here = index++ == next;
    text += (here ? "[" : " ") + MedalText(medals) + (here ? "]" : " ");
  }
  return text;
}

void WinningStreakRankButton::OnCreated() {
  foundation::DispatcherMgr::On(kEndPushClose, this, [this] { UpdateInfo(); });
}

// The listener captures this button, so it has to go with it.
void WinningStreakRankButton::OnDestroyed() { foundation::DispatcherMgr::OffOwner(kEndPushClose, this); }

// Brings the entrance in line with the season and returns whether it is shown, which the home
// screen's refresh passes on.
bool WinningStreakRankButton::UpdateInfo() {
  _counting = false;
  WinnerStreakRankManager& ranking = Ranking();
  // Comes before the reads below, which depend on the flags it updates. The false says that the
  // player is not in a level.
  ranking.UpdateActivityState(false, CurrentLevel());
  const bool shown = ranking.IsActivityStarted();
  Object().SetActive(shown);
  if (_rankingTex) {
    _rankingTex->Object().SetActive(ranking.IsHasState(ActivityState::Activated));
    _rankingTex->SetText(std::to_string(ranking.GetOwnRankingData().Ranking));
  }
  if (ranking.IsActivityInWaitingEnd()) {
    if (_timeTex) _timeTex->SetText("");
  } else {
    // OnFrame cuts off fractions, so one second is added: with 10 seconds left the clock starts
    // from 11 and reads 10 for the first second, and it reaches zero when the time is up.
    _remaining = static_cast<float>(ranking.GetEndTime() + 1);
    _counting = true;
  }
  return shown;
}

// Counts down on its own and does not ask the manager. At zero the clock stands still; the
// season's state changes here only with the next UpdateInfo.
void WinningStreakRankButton::OnFrame() {
  if (!_counting) return;
  _remaining = std::max(_remaining - static_cast<float>(Owner().Time().deltaTime), 0.0f);
  if (_timeTex) _timeTex->SetText(Clock(static_cast<int>(_remaining)));
}

void WinningStreakRankButton::ClickEntrance() {
  WinnerStreakRankManager& ranking = Ranking();
  // A running season opens the board, and one whose end is due opens the results. What remains,
  // such as a preview or a season not yet activated, goes to the activation dialog.
  if (ranking.IsActivityInProgress(false)) {
    shell::SceneMgr::AddTopNode(WinningStreakRankDialog::kPath);
  } else if (ranking.IsActivityInWaitingEnd()) {
    // The home screen may be gone by the time the dialog closes, so the callback holds a handle.
    const engine::Handle<WinningStreakRankButton> self = this;
    WinningStreakRankEndDialog::Create([self] {
      if (self) self->UpdateInfo();
    });
  } else {
    // Opened by a press and not by the home popups, so there is nobody to tell how it closed.
    WinningStreakRankActivateDialog::Create([](bool) {});
  }
}

void WinningStreakDialog::StartCountdown(float seconds) {
  remaining_ = seconds;
  counting_ = true;
  // Written at once, so the placeholder from the template is not seen before the first frame.
  if (timeText) timeText->SetText(Clock(static_cast<int>(seconds)));
}

void WinningStreakDialog::OnFrame() {
  if (!counting_) return;
  remaining_ = std::max(remaining_ - static_cast<float>(Owner().Time().deltaTime), 0.0f);
  // Rounds up, so half a second still reads 00:00:01 and zero appears only at the end.
  if (timeText) timeText->SetText(Clock(static_cast<int>(remaining_ + 0.999f)));
}

// The callback gets true only if the press on the button entered a level. It is not called when
// the dialog cannot be created.
WinningStreakRankActivateDialog* WinningStreakRankActivateDialog::Create(std::function<void(bool)> onCloseCallback) {
  auto* dialog = shell::SceneMgr::AddTopNode<WinningStreakRankActivateDialog>(kPath);
  if (dialog) dialog->_onCloseCallback = std::move(onCloseCallback);
  return dialog;
}

void WinningStreakRankActivateDialog::OnStarted() {
  WinnerStreakRankManager& ranking = Ranking();
  // Both flags ask for this dialog, so they are cleared once it is open; otherwise the home popup
  // hook would open it again on the next visit.
  ranking.RemoveActivityState(ActivityState::InGameMeetActivityConditionsReturnMainScene);
  ranking.RemoveActivityState(ActivityState::PopActivationDialog);
  const bool preview = ranking.IsActivityInPreview();
  if (notActivateRoot) notActivateRoot->SetActive(preview);
  if (activateRoot) activateRoot->SetActive(!preview);
  if (preview) shell::LanguageExtend::SetLBy(unlockLvTex.Get(), ranking.Const().OfficiallyOpenLevel);
  StartCountdown(static_cast<float>(ranking.GetEndTime()));
  _Open();
  // A preview offers nothing to activate and is not logged as an opening.
  if (!preview) Log().Activity_Keep_Victories_Open();
}

void WinningStreakRankActivateDialog::ClickActivate() {
  auto& energy = engine::Service<play::EnergyPort>();
  // With energy the level starts now and the callback hears true. Without it the start is left to
  // the energy box, and the callback hears false because no level has been entered yet.
  if (energy.HasEnergy()) {
    play::GameManager::Instance().RestoreOrNewLevel();
    _enteredLevel = true;
  } else {
    energy.OpenGetEnergyBox([] { play::GameManager::Instance().RestoreOrNewLevel(); }, nullptr);
  }
  Log().Activity_Keep_Victories_Activation();
  // The season is activated in both cases, even if the player then gets no energy.
  Ranking().Activate();
  // The callback and the flag are copied, so running them at the end of the close does not depend
  // on the dialog still being there.
  _Close([callback = _onCloseCallback, entered = _enteredLevel] {
    if (callback) callback(entered);
  });
}

void WinningStreakRankActivateDialog::ClickClose() {
  _Close([callback = _onCloseCallback] {
    if (callback) callback(false);
  });
}

WinningStreakRankHelpDialog* WinningStreakRankHelpDialog::Create() {
  return shell::SceneMgr::AddTopNode<WinningStreakRankHelpDialog>(kPath);
}

void WinningStreakRankHelpDialog::OnStarted() {
  if (_tipRoot) _tipRoot->SetActive(true);
  _isCanClose = true;
  _Open();
}

void WinningStreakRankHelpDialog::ClickClose() {
  // A second press while the dialog is closing is ignored; OnStarted allows closing again.
  if (!_isCanClose) return;
  _isCanClose = false;
  if (_closeButton) _closeButton->SetInteractable(false);
  _Close();
}

void WinningStreakRankDialog::OnStarted() {
  if (_turntable) _turntable->Init(-1);
  StartCountdown(static_cast<float>(Ranking().GetEndTime()));
  // The standings are read when the dialog opens and are not refreshed while it is up.
  FillRows(_scrollView.Get(), _ownItem.Get());
  _Open();
}

WinningStreakRankEndDialog* WinningStreakRankEndDialog::Create(std::function<void()> onCloseCallback) {
  auto* dialog = shell::SceneMgr::AddTopNode<WinningStreakRankEndDialog>(kPath);
  if (dialog) dialog->_onCloseCallback = std::move(onCloseCallback);
  return dialog;
}

void WinningStreakRankEndDialog::OnStarted() {
  WinnerStreakRankManager& ranking = Ranking();
  ranking.RemoveActivityState(ActivityState::InGameActivityEndReturnMainScene);
  ranking.RemoveActivityState(ActivityState::PopActivityEndDialog);
  FillRows(_scrollView.Get(), _ownItem.Get());
  // Kept for ClickReceive, so the place that is rewarded is the one shown.
  _place = ranking.GetOwnRankingData().Ranking;
  const bool hasReward = ranking.IsHasRewards(_place);
  // With nothing to receive, the season ends as soon as the result is seen. The rows, the place
  // and the streak count are read before EnterEndedState, so they belong to the season being
  // closed. With a reward the end waits for ClickReceive.
  if (!hasReward) {
    Log().Activity_Keep_Victories_Result(DB::WinningStreakRank().WinningStreakRankingData().WinningStreakCount, false,
                                         "", _place);
    ranking.EnterEndedState();
  }
  if (receiveButton) receiveButton->Object().SetActive(hasReward);
  if (trueButton) trueButton->Object().SetActive(!hasReward);
  // No countdown is started here, so the line stays blank.
  if (timeText) timeText->SetText("");
  _Open();
}

void WinningStreakRankEndDialog::ClickReceive() {
  WinnerStreakRankManager& ranking = Ranking();
  std::string text = "0";
  if (const WinningStreakRankingReward* row = ranking.GetRewardConfig(_place))
    for (const auto& [id, count] : row->Rewards) text += foundation::Format("{0}:{1}|", id, count);
  // Logged before Receive, because the streak count is read from the season that Receive ends.
  Log().Activity_Keep_Victories_Result(DB::WinningStreakRank().WinningStreakRankingData().WinningStreakCount, true,
                                       text, _place);
  // The callback goes to Receive and not to _Close, so it follows the grant and not the closing of
  // the dialog.
  ranking.Receive(_place, _onCloseCallback);
  _Close();
  // Sent after Receive, so the entrance refreshes from the state that Receive leaves.
  foundation::DispatcherMgr::Emit(kEndPushClose);
}

void WinningStreakRankEndDialog::ClickTrue() {
  // OnStarted has already ended the season in this case, so closing and telling the entrance is
  // all that is left.
  _Close(_onCloseCallback);
  foundation::DispatcherMgr::Emit(kEndPushClose);
}

void WinningStreakRankGetMedalsDialog::Create(int medals, std::function<void()> onCloseCallback) {
  auto* dialog = shell::SceneMgr::AddTopNode<WinningStreakRankGetMedalsDialog>(kPath);
  // The caller's flow continues from the callback, so it has to run even without a dialog.
  if (!dialog) {
    if (onCloseCallback) onCloseCallback();
    return;
  }
  dialog->_onCloseCallback = std::move(onCloseCallback);
  if (dialog->medalTex) dialog->medalTex->SetText(MedalText(medals));
  // The hint to tap stays hidden until OnFrame allows closing.
  if (dialog->tipRoot) dialog->tipRoot->SetActive(false);
  dialog->_Open();
}

// Waits out _waitingTime, so that a hasty tap does not dismiss the medals unseen, then shows the
// hint and accepts a press. After that it returns at its first line.
void WinningStreakRankGetMedalsDialog::OnFrame() {
  if (_isCanClose) return;
  _waitingTime -= static_cast<float>(Owner().Time().deltaTime);
  if (_waitingTime > 0) return;
  _isCanClose = true;
  if (tipRoot) tipRoot->SetActive(true);
}

void WinningStreakRankGetMedalsDialog::ClickClose() {
  if (!_isCanClose) return;
  // Clearing the flag makes OnFrame count again. The huge waiting time keeps it from allowing a
  // second press while the dialog closes.
  _isCanClose = false;
  _waitingTime = 1e9f;  // once
  _Close(_onCloseCallback);
}

WinningStreakStartTip* WinningStreakStartTip::Place(engine::SceneObject& holder) {
  // A holder keeps a single tip, so Place and Show may be called on it repeatedly.
  if (auto* tip = holder.GetComponent<WinningStreakStartTip>()) return tip;
  engine::Image* bubble = kit::Panel(holder, "Root", kit::Skin::Plate, {0, 220, 460, 90});
  kit::Picture(bubble, "Flame", kit::Icon::Flame, {-180, 0, 80, 80});
  engine::Text* label = kit::Label(bubble, "Medals", "", {40, 0, 360, 70}, kit::Outlined(34));
  return holder.AddComponent<WinningStreakStartTip>(&bubble->Object(), label);
}

void WinningStreakStartTip::Show(engine::SceneObject& holder, float delayShow) { Place(holder)->Show(delayShow); }

void WinningStreakStartTip::OnCreated() {
  // The tip appears again after either event; -1 means without a delay.
  _eventSubscriber.Subscribe<play::StarBoosterEvent>(
      this, [this](const play::StarBoosterEvent& event) { Show(event.IsNeedDelay() ? kBoosterDelay : -1); });
  _eventSubscriber.Subscribe<play::BoosterUnlockEvent>(this, [this](const play::BoosterUnlockEvent&) { Show(-1); });
  if (!_root) return;
  // The tweens move the root, so its resting position is kept here, before the first of them, and
  // both animations are given it.
  const glm::vec3 position = _root->GetTransform().LocalPosition();
  _OriginalPosition = {position.x, position.y};
  _root->SetActive(false);
}

void WinningStreakStartTip::OnDestroyed() {
  _eventSubscriber.Dispose();
  // The tweens and the delayed call capture this tip and must not outlive it.
  StopAnimation();
}

void WinningStreakStartTip::Show(float delayShow) {
  // When no tip is due, one that is showing or waiting is taken away as well.
  if (!Ranking().IsShowActivityTip(true, CurrentLevel())) {
    StopAnimation();
    if (_root) _root->SetActive(false);
    return;
  }
  // Set before the phase checks, so a tip that is already up also gets the current number.
  if (_medalTex)
    _medalTex->SetText(foundation::Format(Text("WinningStreak_NextWin"), MedalText(Ranking().NextWinMedals())));
  // Already coming in, or in: it stays, for its whole time from now.
  if (_phase == Phase::Entering) return;
  if (_phase == Phase::Resting) {
    _timeLeft = _stopTime;
    return;
  }
  // Reached while hidden, waiting or leaving. The pending delay or the way out is dropped and the
  // tip starts afresh.
  StopAnimation();
  if (_root) _root->SetActive(false);
  // Only a negative delay plays at once; 0 still goes through the delayed call.
  if (delayShow < 0) return PlayAnimation();
  _phase = Phase::Waiting;
  // The call is tied to this tip, which is how StopAnimation can cancel it.
  shell::TweenMgr::DelayCall(
      delayShow, [this] { PlayAnimation(); }, this);
}

void WinningStreakStartTip::OnFrame() {
  // Its time runs while it is in and nothing lies over the level.
  const play::GameManager* level = play::GameManager::InstanceOrNull();
  // Without a GameManager the time simply runs.
  if (_phase != Phase::Resting || (level && level->Pausing())) return;
  _timeLeft -= static_cast<float>(Owner().Time().deltaTime);
  if (_timeLeft <= 0) Leave();
}

void WinningStreakStartTip::PlayAnimation() {
  if (!_root) return;
  _root->SetActive(true);
  // Entering turns into Resting when the tween completes. The rest time starts there, so the way
  // in does not use it up.
  _phase = Phase::Entering;
  shell::TweenMgr::DialogIn(_root.Get(), _OriginalPosition).SetId(kOpenId).OnComplete([this] {
    _phase = Phase::Resting;
    _timeLeft = _stopTime;
  });
}

void WinningStreakStartTip::Leave() {
  // Set before the root is checked, so OnFrame does not call this again on the next frame.
  _phase = Phase::Leaving;
  if (!_root) return;
  shell::TweenMgr::DialogOut(_root.Get(), _OriginalPosition).SetId(kCloseId).OnComplete([this] {
    _phase = Phase::Hidden;
    if (_root) _root->SetActive(false);
  });
}

// Cancels the delayed call and both tweens but leaves the root as it is, so Show hides it itself.
void WinningStreakStartTip::StopAnimation() {
  engine::tween::Kill(this);
  engine::tween::Kill(kOpenId);
  engine::tween::Kill(kCloseId);
  _phase = Phase::Hidden;
}

void WinningStreakRankFailTipOne::Init() {
  // Without any stage there are no medals to name, and the label keeps its text.
  if (_medalTex && !Ranking().Const().StageCorrespondingMedal.empty())
    _medalTex->SetText(foundation::Format(Text("WinningStreak_KeepStreak"), MedalText(Ranking().NextWinMedals())));
}

void WinningStreakRankFailTipTwo::Init() {
  if (_turntable) _turntable->Init(-1);
}

// The first call builds the tips in their holders and later calls find them there. Init runs each
// time, because the next win's medals change with the streak.
void ShowWinningStreakFailTips(engine::SceneObject& one, engine::SceneObject& two) {
  auto* first = one.GetComponent<WinningStreakRankFailTipOne>();
  if (!first) {
    // Within the holder, which the failure screen sizes to its window.
    const glm::vec2 room = one.Rect() ? one.Rect()->Size() : glm::vec2(600, 60);
    // A holder of 600 by 60 gets a label of 560 by 60. The width stays at least 100 and the height
    // at most 90.
    first = one.AddComponent<WinningStreakRankFailTipOne>(kit::Label(
        one, "WinningStreakTip", "", {0, 0, std::max(room.x - 40, 100.f), std::min(room.y, 90.f)}, {28, kit::kInk}));
  }
  first->Init();
  auto* second = two.GetComponent<WinningStreakRankFailTipTwo>();
  if (!second)
    second = two.AddComponent<WinningStreakRankFailTipTwo>(WinningStreakRankTurntable::Build(two, {0, 0, 260, 150}));
  second->Init();
}

// Registers the templates under the paths that the Create functions use, then hooks the entrance
// and the two popups into the home screen.
void InstallWinningStreakScreens() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(WinningStreakRankActivateDialog::kPath, BuildActivate);
  resources.RegisterTemplate(WinningStreakRankDialog::kPath, BuildRanking);
  resources.RegisterTemplate(WinningStreakRankEndDialog::kPath, BuildEnd);
  resources.RegisterTemplate(WinningStreakRankGetMedalsDialog::kPath, BuildGetMedals);
  resources.RegisterTemplate(WinningStreakRankHelpDialog::kPath, BuildHelp);
  RegisterWinningStreakBoardTemplates();
  screens::HomeEntrances::Register(screens::HomeSlot::WinningStreak,
                                   {.build = BuildEntrance, .refresh = [](screens::HomeVisit&) {
                                      // Without a button there is nothing to show, and the refresh
                                      // answers false.
                                      WinningStreakRankButton* button = engine::Service<EntranceSlot>().button.Get();
                                      return button && button->UpdateInfo();
                                    }});
  screens::HomePopupHooks::Set(screens::HomePopupStep::WinningStreakActivate, [](screens::HomeVisit&) {
    // The hook is asked at its step of the home popups and does nothing unless the flag is set;
    // opening the dialog clears that flag.
    if (!Ranking().IsAutoPopActivateDialog()) return;
    WinningStreakRankActivateDialog::Create([](bool entered) {
      // Popup_Closed is sent only if the player stays on the home screen; entering a level leaves
      // it.
      if (!entered) EmitPopupClosed();
    });
  });
  screens::HomePopupHooks::Set(screens::HomePopupStep::WinningStreakEnd, [](screens::HomeVisit&) {
    // Unlike activation, the end dialog does not lead into a level, so its callback reports the
    // closing in either case.
    if (Ranking().IsAutoPopEndDialog()) WinningStreakRankEndDialog::Create(&EmitPopupClosed);
  });
}

}  // namespace activities
