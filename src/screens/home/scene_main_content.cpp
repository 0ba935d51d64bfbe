/*
 * Runs the home tab: the level buttons, the entrances beside the shelf and the queue of dialogs
 * that open by themselves. A visit refreshes the buttons and entrances; a full visit also fills
 * the queue and opens its first entry, and the message that a popup closed brings the next.
 * Features join in through the entrance and popup hook registries and share the visit record
 * handed to them. Account and clock messages repeat the refresh without filling the queue again.
 */
#include "screens/home/scene_main_content.h"

#include <algorithm>
#include <any>

#include "data/config/cf_const.h"
#include "data/db.h"
#include "data/ports/account_sync_port.h"
#include "data/ports/analytics_port.h"
#include "data/records/ad_reward_box.h"
#include "data/records/other.h"
#include "data/records/user.h"
#include "engine/scene_object.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/time/server_clock.h"
#include "play/flow/game_manager.h"
#include "play/flow/play_events.h"
#include "play/ports/activities_port.h"
#include "play/ports/gift_port.h"
#include "play/ports/level_booster_port.h"
#include "puzzle/building/level_selector.h"
#include "screens/home/pop_ups.h"
#include "screens/home/scene_main.h"
#include "screens/themes/skin_system_manager.h"
#include "shell/language/language_extend.h"
#include "shell/ports/buy_success.h"
#include "shell/ports/store_port.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/transform_extend.h"

namespace screens {

using data::DB;
using engine::Service;
using foundation::DispatcherMgr;
using shell::LayerEnum;
using shell::LayerManager;
using shell::TransformExtend;

SceneMainContent::SceneMainContent(Parts parts) : parts_(std::move(parts)) {
  // Lets the hooks that receive the visit move the queue on.
  visit_.checkPopup_ = [this] { CheckPopup(); };
}

void SceneMainContent::OnCreated() {
  subscriber_.Subscribe<shell::IAPInitFinishedEvent>(this,
                                                      [this](const shell::IAPInitFinishedEvent&) { ShowAdsBtn(); });
  subscriber_.Subscribe<play::MaxPassedLevelChangeEvent>(
      this, [this](const play::MaxPassedLevelChangeEvent&) { UpdateGameButtonInfo(); });
  // The handler is kept in a member because OnDestroyed must give the same one back; neither the
  // subscriber nor OffAll is used to remove it.
  languageHandler_ = shell::LanguageManager::EventFunc(this, [this] { UpdateGameButtonInfo(); });
  shell::LanguageManager::Instance().AddEventHandler(languageHandler_);
  shell::OnBuySuccessCallBack(this, [this] { ShowAdsBtn(); });
  DispatcherMgr::On("Update_Account", this, &SceneMainContent::UpdateData);
  DispatcherMgr::On("Popup_Closed", this, &SceneMainContent::CheckPopup);
  DispatcherMgr::On("AccountDataSynced", this, &SceneMainContent::OnAccountDataSynced);
  DispatcherMgr::On("ServerTimeSynced", this, &SceneMainContent::OnServerTimeSynced);
  DispatcherMgr::On(foundation::ServerClock::kFailedMessage, this, &SceneMainContent::OnServerTimeFailed);
  BuildEntrances();
  ApplyFestivalDecorations();
  if (SceneMain* main = SceneMain::ins()) main->ShowTitle(true);
}

void SceneMainContent::OnDestroyed() {
  // Another tab took the home tab's place.
  if (SceneMain* main = SceneMain::ins()) main->ShowTitle(false);
  subscriber_.Dispose();
  DispatcherMgr::OffAll(this);
  shell::LanguageManager::Instance().RemoveEventHandler(languageHandler_);
}

void SceneMainContent::OnStarted() {
  if (engine::SceneObject* panel = parts_.trfTopBottom.Get()) {
    const glm::vec2 at = panel->Rect()->AnchoredPosition();
    // At a min scale of 1 the panel stays; at 0.75 it goes up by 0.25 * 132 = 33. The offset is
    // added to the present position, so it belongs here, where it is applied once, and not in a
    // visit.
    TransformExtend::SetAnchorPosY(panel, at.y + (1 - shell::SceneMgr::Scale().min) * 132);
  }
  HomePopupHooks::Run(HomePopupStep::EnergyInbox, visit_);
  Visit(false);
  // From now on activations and clock messages may make visits of their own.
  isInit_ = true;
}

void SceneMainContent::OnActivated() {
  // The first activation comes before the start, which makes the first visit.
  if (isInit_) Visit(false);
}

// With refreshOnly the queue stays as it is, so a message arriving in the middle of a visit does
// not queue the same dialogs twice.
void SceneMainContent::Visit(bool refreshOnly) {
  UpdateGameButtonInfo();
  const bool isNewBattlePass = UpdateActivityInfo();
  if (refreshOnly) return;
  ResetPopupData(isNewBattlePass);
  CheckPopup();
}

void SceneMainContent::StartGame(shell::MButton*) { play::GameManager::Instance().RestoreOrNewLevel(); }

void SceneMainContent::UpdateGameButtonInfo() {
  const int level = DB::User().GetCurrentLevel();
  for (engine::Text* caption : {parts_.ttLevel.Get(), parts_.continueLevel.Get()})
    if (caption) shell::LanguageExtend::SetLKey(caption, "Language29", level);
  UpdateBoosterVictoryInfo();
  if (parts_.hardTipObject) parts_.hardTipObject->SetActive(puzzle::LevelSelector::Instance().CheckLevelIsDifficult(level));
}

void SceneMainContent::UpdateBoosterVictoryInfo() {
  // The win-streak badge belongs to the booster track, which shows it when it has one.
  if (engine::SceneObject* badge = parts_.boosterVictory.Get())
    badge->SetActive(Service<play::LevelBoosterPort>().ShowVictoryBoosterBadge(*badge));
}

void SceneMainContent::ShowAdsBtn() {
  play::GiftPort& gifts = Service<play::GiftPort>();
  // The level test needs as many passed levels as the unlock level: for unlock level 10, nine
  // passed give 10 < 10 and hide the button, ten give 10 < 11 and allow it. The store and the
  // offer can become ready later, which is why this runs again on the store's event, after a
  // purchase and with each entrance refresh.
  if (parts_.adsBtnObj)
    parts_.adsBtnObj->SetActive(!DB::User().AdFree() && gifts.UnlockNoAdsLv() < DB::User().MaxPassedLevel() + 1 &&
                                Service<shell::StorePort>().IsInitialized() && gifts.HasNoAdsOffer());
}

void SceneMainContent::ClickBtnAds(shell::MButton*) {
  play::GiftPort& gifts = Service<play::GiftPort>();
  // The offer may have gone since the button was last refreshed; then neither the dialog nor the
  // analytics call is wanted.
  if (!gifts.HasNoAdsOffer()) return;
  gifts.OpenNoAdsOffer();
  Service<data::AnalyticsPort>().Ads_NoAdsOpen("Icon");
}

void SceneMainContent::BuildEntrances() {
  for (std::size_t i = 0; i < parts_.slots.size(); ++i) {
    engine::SceneObject* slot = parts_.slots[i].Get();
    if (!slot) continue;
    const HomeEntrance* entrance = HomeEntrances::Find(static_cast<HomeSlot>(i));
    if (entrance && entrance->build) entrance->build(*slot);
    // Slots start hidden, built or not; UpdateActivityInfo shows those whose entrance asks for it.
    slot->SetActive(false);
  }
}

void SceneMainContent::ApplyFestivalDecorations() {
  const SkinSystemManager& skins = SkinSystemManager::Instance();
  // Over the pass entrance's face, which the entrance built before.
  if (parts_.battlepassRoot)
    if (const auto icon = skins.GetBattlePassIcon()) {
      icon->Instantiate(parts_.battlepassRoot.Get());
      parts_.battlepassRoot->SetAsLastSibling();
    }
  const std::pair<engine::Image*, engine::SpritePtr> icons[] = {
      {parts_.highGiftIcon.Get(), skins.GetHighGiftIconSprite()},
      {parts_.lowGiftIcon.Get(), skins.GetLowGiftIconSprite()}};
  // Without a themed sprite the picture keeps the icon it was built with.
  for (const auto& [image, sprite] : icons)
    if (image && sprite) image->SetSprite(sprite);
}

bool SceneMainContent::UpdateActivityInfo() {
  ShowAdsBtn();
  // Cleared before the loop because the entrances' refresh calls report a new issue through the
  // visit, and the result must speak for this pass alone.
  visit_.isNewBattlePassIssue = false;
  for (std::size_t i = 0; i < parts_.slots.size(); ++i) {
    const auto slot = static_cast<HomeSlot>(i);
    // The gift data is renewed before this slot's refresh decides on it.
    if (slot == HomeSlot::GiftButtons) Service<play::GiftPort>().RefreshData();
    const HomeEntrance* entrance = HomeEntrances::Find(slot);
    // A slot without an entrance, or whose entrance has no refresh, stays hidden.
    const bool shown = entrance && entrance->refresh && entrance->refresh(visit_);
    if (engine::SceneObject* node = parts_.slots[i].Get()) node->SetActive(shown);
  }
  return visit_.isNewBattlePassIssue;
}

// Fills the queue for one visit. The order of the steps below is the order in which the features
// get their turn, and the hand-over from the previous screen can move one of them forward.
void SceneMainContent::ResetPopupData(bool isNewBattlePassIssue) {
  if (!SceneMain::Showing()) return;
  // The number of queue entries one visit may open; the configured value cannot push it below
  // MinPopupCount.
  popupCount_ = std::max(MinPopupCount, data::cf_const::Instance().maxPopupCount);
  visit_.isNewBattlePassIssue = isNewBattlePassIssue;
  const std::any handOver = shell::SceneMgr::GetData();
  // The pointer form of any_cast gives null instead of throwing when there is no data or it is of
  // another type. Only a std::string matches, not a const char*.
  const std::string* text = std::any_cast<std::string>(&handOver);
  visit_.handOver = text ? *text : std::string();
  const bool passHandOver = visit_.handOver == kVictoryBattlePassLevelUp;
  const bool victoriesHandOver = visit_.handOver == kVictoriesActivity;

  if (isNewBattlePassIssue) HomePopupHooks::Run(HomePopupStep::BattlePassGuide, visit_);
  // The level-up step runs once in either case: here, ahead of the others, when the player comes
  // from a pass level-up, otherwise after the loop. The victories step below is moved in the same
  // way.
  if (passHandOver) HomePopupHooks::Run(HomePopupStep::BattlePassLevelUp, visit_);
  for (const HomePopupStep step : {HomePopupStep::GoldBlockProgress, HomePopupStep::CombinationGift,
                                   HomePopupStep::WinningStreakActivate, HomePopupStep::WinningStreakEnd,
                                   HomePopupStep::GoldBlockBox, HomePopupStep::StarLeagueJoin})
    HomePopupHooks::Run(step, visit_);
  if (victoriesHandOver) ShowVictoriesActivity(true);
  if (!passHandOver) HomePopupHooks::Run(HomePopupStep::BattlePassLevelUp, visit_);
  HomePopupHooks::Run(HomePopupStep::EndlessTreasure, visit_);
  if (!victoriesHandOver) ShowVictoriesActivity(false);
  // 1 means the dialog is still due. Its closing writes 2, so later visits do not queue it while
  // that value stands.
  if (DB::Other().PigBankIsFullShowed() == 1) HomeVisit::PushBack({this, &SceneMainContent::OpenPigBankFull});
  HomeVisit::PushBack({this, &SceneMainContent::PopTriggerGift});
  HomePopupHooks::Run(HomePopupStep::Notice, visit_);
}

// Opens the next waiting entry, provided that the home screen shows and no dialog is up. Calling
// it too often does no harm, as it returns while a dialog is open and is called again when a popup
// closes.
void SceneMainContent::CheckPopup() {
  if (!SceneMain::Showing()) return;
  const shell::LayerControllerBase* dialogs = LayerManager::Instance().GetLayerController(LayerEnum::Popup);
  if ((dialogs && dialogs->ContentCount() > 0) || !shell::SceneMgr::ShowingDialogs().empty()) return;
  if (!shell::PopDialogManager::Pop()) return;
  // An entry counts once it is popped. With a count of 3, the third pop brings it to 0 and drops
  // whatever still waits.
  if (--popupCount_ <= 0) shell::PopDialogManager::Clear();
}

bool SceneMainContent::ShowVictoriesActivity(bool isDirectEjectActivityDialog) {
  const int due = Service<play::ActivitiesPort>().JudgeVictoriesAutoEject();
  // 1 queues the start notice, even when the dialog was asked for directly. 2, 3 or a direct
  // request queue the dialog, the direct one at the front.
  if (due == 1)
    PushOpener(HomePopupStep::VictoriesStartNotice, false);
  else if (isDirectEjectActivityDialog || due == 2 || due == 3)
    PushOpener(HomePopupStep::VictoriesDialog, isDirectEjectActivityDialog);
  return due != 0 || isDirectEjectActivityDialog;
}

void SceneMainContent::PushOpener(HomePopupStep step, bool front) {
  // An opener of a feature that is not there would open nothing and stall the queue.
  if (!HomePopupHooks::Has(step)) return;
  // The hook runs when the queue reaches this entry and sees the visit as it is then, not as it
  // was when queued.
  shell::ContentCreator opener(this, [this, step] { HomePopupHooks::Run(step, visit_); },
                               std::to_string(static_cast<int>(step)));
  front ? HomeVisit::PushFront(std::move(opener)) : HomeVisit::PushBack(std::move(opener));
}

void SceneMainContent::OpenPigBankFull() {
  OpenPopUp(SkinSystemManager::Instance().GetPigBankDialog(), [] { DB::Other().SetPigBankIsFullShowed(2); });
}

void SceneMainContent::PopTriggerGift() {
  // The answer may come after this tab content was destroyed, so the call holds a handle and not
  // the bare pointer.
  const engine::Handle<SceneMainContent> self = this;
  // The result is ignored because the queue has to go on either way; if a gift dialog did open,
  // CheckPopup waits for it to close.
  Service<play::GiftPort>().TryAutoPopGift(play::GiftTriggerPosition::ReturnMainScene, [self](bool) {
    if (self) self->CheckPopup();
  });
}

void SceneMainContent::UpdateData() {
  // The boxes are rebuilt only when there are none, so existing ones are kept. This and the star
  // league concern data, so they run even while the home screen is not showing.
  if (DB::AdRewardBox().IdList().Count() == 0) Service<data::MergedFeaturesPort>().RebuildAdRewardBoxes();
  Service<data::MergedFeaturesPort>().RefreshStarLeague();
  if (!SceneMain::Showing()) return;
  Visit(true);
}

void SceneMainContent::OnServerTimeSynced() {
  // The activities waited for the service's clock; they show what it says at once.
  if (!isInit_ || !Object().ActiveInTree()) return;
  Visit(true);
  // A refresh does not run the popup steps, so a pass issue that the synced clock has just
  // revealed gets its guide here.
  if (!visit_.isNewBattlePassIssue || !SceneMain::Showing()) return;
  HomePopupHooks::Run(HomePopupStep::BattlePassGuide, visit_);
  CheckPopup();
}

void SceneMainContent::OnServerTimeFailed() {
  if (isInit_ && Object().ActiveInTree()) Visit(true);
}

// The two buttons are built in the same place, so one is shown as the other is hidden.
void SceneMainContent::OnAccountDataSynced() {
  if (!Object().ActiveInTree()) return;
  if (parts_.startButton) parts_.startButton->SetActive(true);
  if (parts_.continueButton) parts_.continueButton->SetActive(false);
}

}  // namespace screens
