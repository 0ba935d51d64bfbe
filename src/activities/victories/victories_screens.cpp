/*
 * Draws the event's chest track, start notice, home entrance and victory banner, and turns clicks
 * into chest grants, play or the next dialog. State comes from VictoriesActivityMgr and the stored
 * record; the dialog's Show copies it into the chest items and counts the ready ones, and that
 * count decides what the main button does. Opening one chest or all of them goes through
 * GrantChests, whose callback brings the copied states up to date. The entrance watches the clock
 * frame by frame to move from waiting to running to hidden.
 */
#include "activities/victories/victories_screens.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/user.h"
#include "data/records/victories_activity.h"
#include "data/store/storage_mgr.h"
#include "economy/energy/energy_manager.h"
#include "economy/rewards/create_reward_dialog.h"
#include "engine/engine.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "foundation/text/format.h"
#include "foundation/text/parse.h"
#include "foundation/text/strings.h"
#include "foundation/time/time_utils.h"
#include "activities/common/activity_clock.h"
#include "engine/log.h"
#include "shell/kit/kit.h"
#include "play/flow/game_manager.h"
#include "screens/ports/home_entrances.h"
#include "screens/themes/skin_system_manager.h"
#include "shell/language/language_extend.h"
#include "shell/language/language_manager.h"
#include "shell/ports/sdk_port.h"
#include "shell/ui/common_dialogs.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/transform_extend.h"

namespace activities {
namespace {

using data::DB;
using shell::LanguageExtend;

VictoriesActivityMgr& Mgr() { return VictoriesActivityMgr::Instance(); }

// "hh:mm:ss", hours not bounded.
std::string Clock(int seconds) {
  // A negative value shows as 00:00:00; 90061 seconds show as 25:01:01, since hours do not roll
  // over into days.
  seconds = std::max(seconds, 0);
  return foundation::Format("{0:D2}:{1:D2}:{2:D2}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void LogReward(const data::IntMap& rewards) {
  std::string items;
  // Rewards {1: 2, 5: 3} are logged as "1|2,5|3".
  for (const auto& [id, count] : rewards) items += (items.empty() ? "" : ",") + std::to_string(id) + "|" + std::to_string(count);
  auto& log = engine::Service<data::AnalyticsPort>();
  log.Track("Activity_Victories_Reward").Add("VictoriesNum", DB::VictoriesActivity().HighestVictoryNum());
  log.Add("TaskItem", items).Send(true);
}

// Opens the chests in one commit with their grant; false when nothing opened.
bool GrantChests(int id, const std::string& boxName, std::function<void(bool)> done) {
  // Lives to the end of the function, so it must stay above Receive for the opened chests and the
  // reward dialog's creation to fall within it.
  const auto together = data::StorageMgr::Together();
  const data::IntMap rewards = Mgr().Receive(id);
  if (rewards.empty()) return false;
  LogReward(rewards);
  // Set only after something opened, so an empty attempt leaves the earlier name in place.
  Mgr().SetRewardBoxName(boxName);
  economy::CreateRewardDialog(rewards, {.sign = "Victories", .cback = std::move(done),
                                        .type = economy::RewardType::VictoriesActivity});
  return true;
}

}  // namespace

void VictoriesActivityRewardItem::OnCreated() {
  if (parts_.button) parts_.button->onClick.AddListener(this, &VictoriesActivityRewardItem::ClickReceive);
}

// Takes the info by value: later changes in the manager do not reach this item, and whoever opens
// the chest has to set rewardState here and redraw.
void VictoriesActivityRewardItem::Init(std::string name, VictoriesActivityRewardInfo rewardInfo) {
  boxName = std::move(name);
  info = rewardInfo;
  Object().SetActive(true);
  if (parts_.figure) parts_.figure->SetToSetupPose();
  Redraw();
}

// State 1 is a chest that is unlocked but still closed, hence "close-idle"; "open-idle" is for one
// already emptied.
const char* VictoriesActivityRewardItem::Pose() const {
  return info.rewardState == 0 ? "idle" : info.rewardState == 1 ? "close-idle" : "open-idle";
}

void VictoriesActivityRewardItem::Redraw() {
  if (parts_.condition && info.cfg) parts_.condition->SetText(std::to_string(info.cfg->Condition));
  // Ready and opened chests share the second background; the figure's pose tells them apart.
  if (parts_.background) parts_.background->SetSprite(parts_.backgrounds[info.rewardState == 0 ? 0 : 1]);
  if (parts_.button) parts_.button->SetInteractable(info.rewardState == 1);
  // Skipped when the pose is already playing, so a redraw does not start its loop again.
  if (parts_.figure && parts_.figure->AnimationName() != Pose()) parts_.figure->SetAnimation(0, Pose(), true);
}

void VictoriesActivityRewardItem::ClickReceive(shell::MButton* /*button*/) {
  // The button is interactable only in state 1, but this method is public and can be called
  // without it.
  if (info.rewardState != 1 || !info.cfg) return;
  const engine::Handle<VictoriesActivityRewardItem> self = this;
  // When nothing opens the callback is not passed on, and the item keeps its state. The handle is
  // tested first because the item may be gone by the time the reward dialog calls back.
  GrantChests(info.cfg->Id, boxName, [self](bool) {
    if (!self) return;
    if (self->onReceived) self->onReceived();
    self->info.rewardState = 2;
    self->Redraw();
  });
}

void VictoriesActivityDialog::OnCreated() {
  PopupContent::OnCreated();
  if (parts_.main) parts_.main->onClick.AddListener(this, &VictoriesActivityDialog::ClickPlayOrReceive);
  if (parts_.close) parts_.close->onClick.AddListener(this, &VictoriesActivityDialog::ClickClose);
  if (parts_.help) parts_.help->onClick.AddListener(this, &VictoriesActivityDialog::ClickHelp);
  if (parts_.share) parts_.share->onClick.AddListener(this, &VictoriesActivityDialog::ShareVictoryInfo);
}

void VictoriesActivityDialog::OnShown() {
  // Shown again when a dialog above it, such as the rewards, closes.
  PopupContent::OnShown();
  // Reads the remaining time afresh and restarts the elapsed time with it. The two must be reset
  // together, or time spent under another dialog would be counted wrongly.
  secondsLeft_ = Mgr().LeftSeconds();
  shownTime_ = 0;
}

// Maps a run value to an x offset from the track's centre, shifted 5 to the left. On a track 600
// wide with a maximum of 10, value 5 lands at 300 - 300 - 5 = -5 and value 10 at 295. Without a
// maximum the node stays where it was, which also avoids dividing by zero.
void VictoriesActivityDialog::Place(engine::SceneObject* node, int value) const {
  const int most = DB::VictoriesActivity().MaxProgress();
  if (!node || !parts_.track || most <= 0) return;
  const float width = parts_.track->Rect() ? parts_.track->Rect()->SizeDelta().x : 0;
  shell::TransformExtend::SetAnchorPosX(node, width * static_cast<float>(value) / most - width / 2 - 5);
}

// Finds one scale for all visible chests from the tightest pair of neighbours, so they stay equal
// in size. Chests 100 wide and 78 apart give 78 / (100 + 4) = 0.75; wider spacing never enlarges
// them past 1. Needs the chests to be placed already.
void VictoriesActivityDialog::FitChests() {
  std::vector<engine::RectTransform*> chests;
  for (const auto& item : parts_.items)
    if (item && item->Object().ActiveSelf() && item->Object().Rect()) chests.push_back(item->Object().Rect());
  // The gaps are measured between neighbours on screen, so the order has to come from x and not
  // from the item list.
  std::ranges::sort(chests, {}, [](const engine::RectTransform* chest) { return chest->AnchoredPosition().x; });
  float scale = 1;
  constexpr float kGap = 4;
  for (std::size_t i = 1; i < chests.size(); ++i) {
    const float apart = chests[i]->AnchoredPosition().x - chests[i - 1]->AnchoredPosition().x;
    const float width = std::max(chests[i]->SizeDelta().x, chests[i - 1]->SizeDelta().x) + kGap;
    // Chests of one condition cannot be told apart at any size.
    if (apart > 0 && width > 0) scale = std::min(scale, apart / width);
  }
  for (engine::RectTransform* chest : chests) shell::TransformExtend::SetScale(chest->Object(), scale);
}

// Fills the dialog from the stored record. Items are placed and counted first, because FitChests
// reads their positions and RefreshUI reads canReceiveNum_.
void VictoriesActivityDialog::Show() {
  secondsLeft_ = Mgr().LeftSeconds();
  const data::VictoriesActivity& record = DB::VictoriesActivity();
  const std::vector<VictoriesActivityRewardInfo> infos = Mgr().GetRewardInfos(record.GroupIndex());
  // A mismatch is logged but does not stop the dialog: items without an info are hidden, and infos
  // beyond the last item are not drawn.
  if (infos.size() != parts_.items.size())
    engine::Log::Error(foundation::Format("Victories activity info num not equal to {0}", parts_.items.size()));
  canReceiveNum_ = 0;
  for (std::size_t i = 0; i < parts_.items.size(); ++i) {
    VictoriesActivityRewardItem* item = parts_.items[i].Get();
    if (!item) continue;
    if (i >= infos.size()) {
      item->Object().SetActive(false);
      continue;
    }
    if (infos[i].rewardState == 1) ++canReceiveNum_;
    Place(&item->Object(), infos[i].cfg->Condition);
    // Runs when a single chest is opened by its own button; opening all at once resets the count
    // itself and does not come through here.
    item->onReceived = [this] {
      --canReceiveNum_;
      RefreshUI();
    };
    item->Init(std::to_string(i + 1), infos[i]);
  }
  FitChests();
  RefreshUI();
  const int best = record.HighestVictoryNum();
  if (parts_.best) {
    // A best run of 0 hides the marker instead of placing it at the track's left end.
    parts_.best->SetActive(best > 0);
    Place(parts_.best.Get(), best);
  }
  if (parts_.bestText) parts_.bestText->SetText(foundation::Format("Max:{0}", best));
  // The fill is capped at 1 because the current run may exceed the maximum: 12 of 10 still draws a
  // full bar.
  if (parts_.bar && record.MaxProgress() > 0)
    parts_.bar->SetFillAmount(std::min(1.f, static_cast<float>(record.CurrentProgress()) / record.MaxProgress()));
  engine::Service<data::AnalyticsPort>().Track("Activity_Victories_Open").Send(true);
}

// Refreshes the manager's status before reading it, so an event that ended while the dialog was
// open gets the ended text. Call it after every change of canReceiveNum_, since the buttons and
// the energy mark depend on that count.
void VictoriesActivityDialog::RefreshUI() {
  Mgr().RefreshActivityStatus();
  const bool ended = Mgr().CurrentStatus() == VictoriesActivityState::NoStart;
  LanguageExtend::SetLKey(parts_.description.Get(), ended ? "Language282" : "Language283");
  // While chests are ready the close button is hidden, and the main button reads as the one that
  // opens them.
  if (parts_.close) parts_.close->Object().SetActive(canReceiveNum_ <= 0);
  if (parts_.main) LanguageExtend::SetLKey(shell::kit::TextOf(parts_.main.Get()), canReceiveNum_ > 0 ? "Language277" : "Language276");
  // The energy mark shows only when the next main click would start a level and the bonus has not
  // been taken yet.
  const bool bonus = canReceiveNum_ <= 0 && !DB::VictoriesActivity().IsReceivedEnergy();
  if (parts_.energy) parts_.energy->SetActive(bonus);
  // The setting is divided by 60 and cut to whole minutes: 1800 shows as "30m".
  if (parts_.energyText)
    parts_.energyText->SetText(
        foundation::Format("{0}m", static_cast<int>(data::cf_const::Instance().victoriesActivityRewardEnergyTime / 60)));
}

// With no chest ready this closes the dialog and starts play, granting the energy bonus on the
// first such click. With chests ready it opens all of them, and the dialog stays up for a later
// play click unless the event is over or no chest remains.
void VictoriesActivityDialog::ClickPlayOrReceive(shell::MButton* /*button*/) {
  if (closed_) return;
  if (canReceiveNum_ <= 0) {
    data::VictoriesActivity& record = DB::VictoriesActivity();
    if (!record.IsReceivedEnergy()) {
      // Holds the received flag and the energy together, so that one is not stored without the
      // other.
      const auto together = data::StorageMgr::Together();
      record.SetIsReceivedEnergy(true);
      economy::EnergyManager::Instance().AddEnergyUnlimitedTime(
          std::llround(data::cf_const::Instance().victoriesActivityRewardEnergyTime));
    }
    // Runs onClose before the layer is closed. OnClose calls Closing again, which then does
    // nothing.
    Closing();
    Close();
    play::GameManager::Instance().RestoreOrNewLevel();
    return;
  }
  // Noted before the grant, because RefreshUI in the callback refreshes the status and could
  // change the answer.
  const VictoriesActivityState noted = Mgr().CurrentStatus();
  std::string lastReady;
  // The last ready item wins: with chests 1 and 2 ready the name is "2".
  for (const auto& item : parts_.items)
    if (item && item->Object().ActiveSelf() && item->info.rewardState == 1) lastReady = item->boxName;
  const engine::Handle<VictoriesActivityDialog> self = this;
  GrantChests(-1, lastReady, [self, noted](bool) {
    if (!self) return;
    // Every ready chest was opened by the single call with -1, so the count goes to zero at once,
    // and the loop below moves the items' own copies from 1 to 2.
    self->canReceiveNum_ = 0;
    self->RefreshUI();
    for (const auto& item : self->parts_.items)
      if (item && item->info.rewardState == 1) {
        item->info.rewardState = 2;
        item->Redraw();
      }
    // Nothing is left to do here if the event was already over at the click or its last chest is
    // open.
    if (noted == VictoriesActivityState::NoStart || Mgr().HasGetAllChests()) {
      self->Closing();
      self->Close();
    }
  });
}

// Shared by the play, close and layer-close paths. The flag makes onClose run at most once, and it
// also stops OnFrame and further main clicks.
void VictoriesActivityDialog::Closing() {
  if (std::exchange(closed_, true)) return;
  if (auto call = std::exchange(onClose, nullptr)) call();
}

void VictoriesActivityDialog::ClickClose(shell::MButton* /*button*/) {
  Closing();
  Close();
}

void VictoriesActivityDialog::OnClose() {
  // Covers a close that did not come from this dialog's buttons, so onClose still runs.
  Closing();
  PopupContent::OnClose();
}

void VictoriesActivityDialog::ClickHelp(shell::MButton* /*button*/) {
  const std::string path = screens::SkinSystemManager::Instance().GetVictoriesActivityHelpDialogPath();
  if (!path.empty()) shell::SceneMgr::AddNode(path, shell::LayerEnum::Popup);
}

void VictoriesActivityDialog::ShareVictoryInfo(shell::MButton* /*button*/) {
  shell::MButton* button = parts_.share.Get();
  if (!button) return;
  // Stays off until the share answers, so a second click cannot start another share meanwhile.
  button->SetInteractable(false);
  auto& log = engine::Service<data::AnalyticsPort>();
  log.Facebook_Share_Click("WinningStreak");
  const shell::LanguageData* text = shell::LanguageManager::Instance().GetLanguageDataByKey("Language389");
  // A missing text gives an empty quote, and the link is still shared.
  const std::string quote =
      text ? foundation::Format(text->value, DB::VictoriesActivity().HighestVictoryNum()) : std::string();
  const engine::Handle<shell::MButton> share = button;
  // The answer may arrive after the dialog has closed, so the callback holds only a handle to the
  // button. The jump is logged for any answer; "success" adds the reward event, and any other
  // answer shows a message box.
  engine::Service<shell::SdkPort>().ShareLink(
      data::cf_const::Instance().victoryActivityShareFaceBook, quote, [share](const std::string& answer) {
        if (share) share->SetInteractable(true);
        auto& events = engine::Service<data::AnalyticsPort>();
        events.Facebook_Share_Jump("WinningStreak");
        if (answer == "success") return events.Facebook_Share_Reward("WinningStreak");
        shell::CreateMsgBoxDialog("Language398");
      });
}

void VictoriesActivityDialog::OnFrame() {
  if (closed_) return;
  // Unscaled time keeps the countdown right when the game's time scale is slowed or stopped.
  shownTime_ += Owner().Time().unscaledDeltaTime;
  // Running out of time closes through the same path as the close button, so onClose runs too.
  if (shownTime_ >= secondsLeft_) return ClickClose();
  if (parts_.countdown) parts_.countdown->SetText(Clock(static_cast<int>(secondsLeft_ - shownTime_)));
}

namespace {

// Rows of "weekday,start hour,end hour" split by "|"; none when a row does not read as three numbers.
std::optional<std::vector<std::array<int, 3>>> ReadNoticeRows(std::string_view setting) {
  std::vector<std::array<int, 3>> rows;
  for (const std::string& row : foundation::Split(setting, '|')) {
    const std::vector<std::string> numbers = foundation::Split(row, ',');
    // One bad row voids the whole setting, not just that row: "5,18,24|6,18" gives nothing.
    if (numbers.size() != 3) return std::nullopt;
    std::array<int, 3>& read = rows.emplace_back();
    for (std::size_t i = 0; i < 3; ++i) {
      const auto number = foundation::TryParseInt(numbers[i]);
      if (!number) return std::nullopt;
      read[i] = *number;
    }
  }
  return rows;
}

}  // namespace

void VictoriesActivityStartNoticeDialog::Show() {
  const auto rows = ReadNoticeRows(data::cf_const::Instance().victoriesActivityDate);
  if (!rows || rows->empty())
    return engine::Log::Error("cf_const victoriesActivityDate does not read as rows of three numbers");
  // Today's row, else the first; an end past the day's 24 hours falls on a later weekday.
  const int today = ActivityClock::LocalNow().DayOfWeek();
  const auto row = std::ranges::find(*rows, today, [](const std::array<int, 3>& r) { return r[0]; });
  const auto [weekday, start, end] = row != rows->end() ? *row : rows->front();
  // Hours are checked only for being non-negative, because an end above 24 is valid and handled
  // below.
  if (weekday < 0 || weekday > 6 || start < 0 || end < 0)
    return engine::Log::Error("cf_const victoriesActivityDate holds a weekday outside 0-6 or a negative hour");
  std::string text = foundation::Format("{0}:00-{1}:00", start, end);
  // A row "6,18,30" ends at (6 + 30 / 24) % 7 = 0, Sunday, at 30 % 24 = 6. An end of exactly 24
  // stays "24:00" on the same day.
  if (end > 24) {
    const auto& language = shell::LanguageManager::Instance();
    const std::string day = language.Translate(foundation::Format("Weekday_{0}", (weekday + end / 24) % 7));
    text = foundation::Format(language.Translate("Victories_NoticeUntil"), start, day, end % 24);
  }
  if (hours_) hours_->SetText(text);
}

void VictoriesActivityStartNoticeDialog::ClickClose(shell::MButton* /*button*/) {
  // A second call returns here, which matters because EnterActivityDialog can also close the
  // notice. Unlike the event dialog, the layer is closed first and onClose runs after it.
  if (std::exchange(closing_, true)) return;
  Close();
  if (auto call = std::exchange(onClose, nullptr)) call();
}

VictoriesActivityDialog* VictoriesActivityEntrance::EnterActivityDialog(std::function<void()> onClose) {
  const std::string path = screens::SkinSystemManager::Instance().GetVictoriesActivityDialogPath();
  if (path.empty()) return nullptr;
  // Only a start notice on top of the pop-up layer is closed; any other dialog there is left
  // alone.
  if (auto* controller = shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup))
    if (auto* notice = dynamic_cast<VictoriesActivityStartNoticeDialog*>(controller->CurrentContent()))
      notice->ClickClose();
  // Marked before the node is made, so the dialog counts as shown even if it cannot be built.
  DB::VictoriesActivity().SetWindowPopStarted(true);
  auto* dialog = shell::SceneMgr::AddNode<VictoriesActivityDialog>(path, shell::LayerEnum::Popup);
  if (!dialog) return nullptr;
  // Set before Show, so a close at any later moment finds the callback.
  dialog->onClose = std::move(onClose);
  dialog->Show();
  engine::Service<data::AnalyticsPort>().HomeFrameOpen("WinningStreak", false);
  return dialog;
}

VictoriesActivityStartNoticeDialog* VictoriesActivityEntrance::EnterActivityStartNoticeDialog(
    std::function<void()> onClose) {
  const std::string path = screens::SkinSystemManager::Instance().GetVictoriesActivityStartNoticeDialogPath();
  if (path.empty()) return nullptr;
  DB::VictoriesActivity().SetWindowPopPreStart(true);
  auto* notice = shell::SceneMgr::AddNode<VictoriesActivityStartNoticeDialog>(path, shell::LayerEnum::Popup);
  if (!notice) return nullptr;
  notice->onClose = std::move(onClose);
  notice->Show();
  return notice;
}

void VictoriesActivityEntrance::OnCreated() {
  if (button_) button_->onClick.AddListener(this, &VictoriesActivityEntrance::ClickEntrance);
}

// Brings the entrance in line with the manager's status and returns whether it is visible. Without
// a visit the earlier one is kept, which lets OnFrame and the dialogs' close callbacks call it.
bool VictoriesActivityEntrance::Init(const screens::HomeVisit* visit) {
  if (visit) visit_ = visit;
  Mgr().RefreshActivityStatus();
  status_ = Mgr().CurrentStatus();
  // No remaining time shown is -1, so the next frame writes the countdown even if the seconds are
  // unchanged.
  shownSeconds_ = -1;
  const bool shown = status_ != VictoriesActivityState::NoStart;
  if (preStart_) preStart_->SetActive(status_ == VictoriesActivityState::BeforeStarting);
  if (time_) time_->Object().SetActive(status_ == VictoriesActivityState::Starting);
  Object().SetActive(shown);
  return shown;
}

void VictoriesActivityEntrance::OnFrame() {
  if (status_ == VictoriesActivityState::Starting) {
    const int left = Mgr().LeftSeconds();
    // Init asks the manager again, so the entrance hides or changes state by its answer, not by
    // this countdown alone.
    if (left <= 0) return static_cast<void>(Init());
    // The text is set only when the second changes, not on each frame.
    if (left != shownSeconds_ && time_) time_->SetText(Clock(shownSeconds_ = left));
    return;
  }
  if (status_ != VictoriesActivityState::BeforeStarting) return;
  // Both sides are local-clock seconds; using UTC here would shift the opening by the time zone.
  if (foundation::TimeUtils::TotalSeconds(ActivityClock::LocalNow()) < Mgr().StartTime()) return;
  Init();
  const shell::LayerControllerBase* dialogs =
      shell::LayerManager::Instance().GetLayerController(shell::LayerEnum::Popup);
  const shell::LayerContent* top = dialogs ? dialogs->CurrentContent() : nullptr;
  // A start notice does not count as busy, since EnterActivityDialog closes it; any other pop-up
  // keeps the event dialog from opening by itself.
  const bool free = !top || dynamic_cast<const VictoriesActivityStartNoticeDialog*>(top);
  if (free && shell::LayerManager::Instance().IsLayerVisible(shell::LayerEnum::Main)) OpenPopup(true);
}

void VictoriesActivityEntrance::ClickEntrance(shell::MButton* /*button*/) { OpenPopup(false); }

// Opens the dialog that fits the current status, at once for a click or through the home's pop-up
// queue.
void VictoriesActivityEntrance::OpenPopup(bool queued) {
  const engine::Handle<VictoriesActivityEntrance> self = this;
  const auto reInit = [self] {
    if (self) self->Init();
  };
  // The status is captured by value, so a queued entry opens what was due when it was queued, even
  // if status_ changes before its turn.
  const auto open = [reInit, status = status_] {
    if (status == VictoriesActivityState::BeforeStarting) EnterActivityStartNoticeDialog();
    if (status == VictoriesActivityState::Starting) EnterActivityDialog(reInit);
  };
  if (status_ == VictoriesActivityState::NoStart) return;
  if (!queued) return open();
  screens::HomeVisit::PushBack(shell::ContentCreator(this, open, "VictoriesActivityEntrance"));
  // The queued entry stays in the queue when no visit has been given yet; nothing here starts it.
  if (visit_) visit_->CheckPopup();
}

void VictoriesActivityBanner::OnCreated() {
  if (go_) go_->onClick.AddListener(this, &VictoriesActivityBanner::ClickGo);
}

bool VictoriesActivityBanner::Show() {
  // Looks at the last digit of the next level: 12 passed gives 13 and shows the banner, 19 passed
  // gives 20 and does not. The manager is asked only when the digit fits.
  const int next = (DB::User().MaxPassedLevel() + 1) % 10;
  const bool shown = (next == 3 || next == 6 || next == 9) && Mgr().JudgeActivityStarting();
  Object().SetActive(shown);
  return shown;
}

void VictoriesActivityBanner::ClickGo(shell::MButton* button) {
  // Turned off at the first click, so that the button does not call onGo twice.
  if (button) button->SetInteractable(false);
  // Left for the next scene before onGo runs, because the handler may change scenes.
  shell::SceneMgr::SetData("VictoriesActivity");
  if (onGo) onGo(data::cf_const::Instance().victoriesActivityBannerJumpHomeLookAd);
}

}  // namespace activities
