/*
 * Builds the league's dialogs and home entrance, and leads the player from joining a season to its
 * settlement. InstallStarLeagueScreens registers the builders under their paths and hooks them to
 * the manager and the home screen; opening a path then brings up the matching box, whose OnCreated
 * and OnStarted prepare and fill it. Ranks, time and player rows come from the shared manager. The
 * ending box saves the old ranks, settles through the manager, and on closing opens the rank
 * change box if the ranks differ.
 */
#include "activities/star_league/star_league_screens.h"

#include <algorithm>
#include <string>

#include "activities/common/rewards_tip.h"
#include "activities/goldblock/remaining_time_text.h"
#include "activities/star_league/star_activity_manager.h"
#include "activities/star_league/star_league_sprites.h"
#include "data/db.h"
#include "data/ports/account_sync_port.h"
#include "data/ports/analytics_port.h"
#include "data/records/star_activity.h"
#include "economy/rewards/create_reward_dialog.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/text/format.h"
#include "foundation/time/time_manager.h"
#include "play/flow/game_manager.h"
#include "screens/ports/home_entrances.h"
#include "shell/kit/kit.h"
#include "shell/language/language_manager.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/entrance_cell.h"

namespace activities {
namespace {

namespace kit = shell::kit;
using data::DB;

constexpr const char* kRankChangeBoxPath = "Prefabs/UI/Activity/StarActivity/StarActivityRankChangeBox";
constexpr const char* kUpdateRankMessage = StarActivityButton::kUpdateRankMessage;
// Days and hours, in the language's words and font size.
constexpr const char* kTimeKey = "Language371";

StarActivityManager& League() { return StarActivityManager::Instance(); }

// The entrance on the home screen, while that exists, and the home visit it was last refreshed for.
struct EntranceSlot {
  engine::Handle<StarActivityButton> button;
  const screens::HomeVisit* visit = nullptr;
};
data::AnalyticsPort& Log() { return engine::Service<data::AnalyticsPort>(); }
std::string Text(const std::string& key) { return shell::LanguageManager::Instance().Translate(key); }


// Both ranks fill numbered placeholders of one translated pattern, so each language decides how
// they are arranged.
std::string RankText(int big, int small) { return foundation::Format(Text("StarLeague_Rank"), big, small); }

// A dialog frame with a countdown, the rank view, the player's row and the board of `boardHeight`, `boardBottom`
// above the panel's bottom.
template <class Box>
Box* BuildBoard(engine::SceneObject& root, const std::string& title, float height, float boardBottom) {
  const kit::Frame frame = kit::DialogFrame(root, title, {680, height});
  // The component is added before its widgets are built and assigned, so the boxes' own code first
  // uses them in OnStarted, not in OnCreated.
  auto* box = root.AddComponent<Box>(frame.panel);
  box->timeText = kit::Label(frame.panel, "Time", "", {0, -100, 600, 40, kit::Alignment::Top});
  box->_starRankInfo = StarRankInfo::Build(frame.panel, {-150, -200, 200, 160, kit::Alignment::Top});
  box->rankText = kit::Label(frame.panel, "RankName", "", {120, -200, 320, 60, kit::Alignment::Top}, {34, kit::kNavy});
  // Built like a board row but outside the list, so it stays in view while the board scrolls;
  // FillMine fills it.
  box->mine = StarRankItemInfo::Build(frame.panel, {0, -340, 620, StarRankItemInfo::kHeight, kit::Alignment::Top});
  box->mine->Object().SetName("Mine");
  // The top 400 units are kept for the countdown, the rank view and the player's row. The league
  // dialog gets 1120 - 400 - 30 = 690, the ending box 1160 - 400 - 160 = 600. The board is placed
  // by its centre, hence half its height above `boardBottom`.
  const float boardHeight = height - 400 - boardBottom;
  box->board = StarRankScrollView::Build(frame.panel,
                                         {0, boardBottom + boardHeight / 2, 620, boardHeight, kit::Alignment::Bottom});
  frame.close->onClick.AddListener(box, [box] { box->_Close(); });
  return box;
}

void BuildActivationBox(engine::SceneObject& root) {
  // From the top: the trophy, the tip, the countdown and, below them all, the join button.
  const kit::Frame frame = kit::DialogFrame(root, "StarLeague_Title", {600, 580});
  auto* box = root.AddComponent<StarActivityActivationBox>(frame.panel);
  kit::Picture(frame.panel, "Trophy", kit::Icon::Trophy, {0, 115, 160, 160});
  kit::Caption(frame.panel, "Tip", "StarLeague_JoinTip", {0, -20, 520, 90});
  box->timeText = kit::Label(frame.panel, "Time", "", {0, -95, 520, 44});
  shell::MButton* join = kit::Button(frame.panel, "Join", "StarLeague_Join", {0, 84, 320, 104, kit::Alignment::Bottom});
  join->onClick.AddListener(box, &StarActivityActivationBox::ClickJoin);
  frame.close->onClick.AddListener(box, &StarActivityActivationBox::ClickClose);
}

void BuildDialog(engine::SceneObject& root) {
  auto* dialog = BuildBoard<StarActivityDialog>(root, "StarLeague_Title", 1120, 30);
  // Its click listener is added in the dialog's OnStarted.
  dialog->_activityDescriptionButton = kit::IconButton(dialog->tfRoot.Get(), "Description", kit::Icon::Question,
                                                       {30, -28, 84, 84, kit::Alignment::TopLeft}, kit::Tone::Blue);
}

void BuildDescriptionBox(engine::SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "StarLeague_Title", {600, 560});
  auto* box = root.AddComponent<StarActivityDescriptionBox>(frame.panel);
  const kit::TextLook look{28, kit::kInk, engine::Color::Clear(), kit::Alignment::Left};
  // One arrow picture serves both directions: turned by 90 degrees here and by -90 for the second
  // line.
  kit::Picture(frame.panel, "Up", kit::Icon::Arrow, {-230, -190, 56, 56, kit::Alignment::Top},
               kit::ShadesOf(kit::Tone::Green).base)
      ->Object()
      .GetTransform()
      .SetLocalEulerAngles({0, 0, 90});
  box->_text1 = kit::Label(frame.panel, "Text1", "", {40, -190, 460, 100, kit::Alignment::Top}, look);
  kit::Picture(frame.panel, "Down", kit::Icon::Arrow, {-230, -300, 56, 56, kit::Alignment::Top},
               kit::ShadesOf(kit::Tone::Red).base)
      ->Object()
      .GetTransform()
      .SetLocalEulerAngles({0, 0, -90});
  box->_text2 = kit::Label(frame.panel, "Text2", "", {40, -300, 460, 100, kit::Alignment::Top}, look);
  kit::Picture(frame.panel, "Stay", kit::Icon::Check, {-230, -410, 56, 56, kit::Alignment::Top},
               kit::ShadesOf(kit::Tone::Blue).base);
  box->_text3 = kit::Label(frame.panel, "Text3", "", {40, -410, 460, 100, kit::Alignment::Top}, look);
  frame.close->onClick.AddListener(box, [box] { box->_Close(); });
}

void BuildEndingBox(engine::SceneObject& root) {
  auto* box = BuildBoard<StarActivityEndingBox>(root, "StarLeague_Ended", 1160, 160);
  // The two buttons overlap almost fully, which works because OnStarted shows just one: this one
  // when there is a reward, Ok when there is none.
  box->getRewards =
      kit::Button(box->tfRoot.Get(), "GetRewards", "StarLeague_Claim", {0, 84, 320, 104, kit::Alignment::Bottom});
  box->buttonOk = kit::Button(box->tfRoot.Get(), "Ok", "StarLeague_Ok", {0, 80, 320, 104, kit::Alignment::Bottom});
  box->getRewards->onClick.AddListener(box, &StarActivityEndingBox::GetRewards);
  box->buttonOk->onClick.AddListener(box, &StarActivityEndingBox::ShowRankChangeInfo);
  // Only settling closes it.
  if (auto* close = box->tfRoot->Find("Close")) close->SetActive(false);
}

void BuildRankChangeBox(engine::SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "StarLeague_RankChanged", {560, 520});
  auto* box = root.AddComponent<StarActivityRankChangeBox>(frame.panel);
  box->_starRankInfo = StarRankInfo::Build(frame.panel, {0, 40, 220, 190});
  // Kept as an object because it is hidden and shown as a whole; ChangeRank fetches its Text again
  // to write the banner.
  box->_levelUp = &kit::Label(frame.panel, "LevelUp", "", {0, -90, 480, 56}, kit::Outlined(40))->Object();
  box->text = kit::Label(frame.panel, "Rank", "", {0, -150, 500, 56}, {34, kit::kNavy});
  box->_close = frame.close;
  frame.close->onClick.AddListener(box, [box] { box->_Close(); });
}

void BuildEntrance(engine::SceneObject& slot) {
  using Cell = shell::EntranceCell;
  shell::MButton* open = kit::IconButton(slot, "StarLeague", kit::Icon::League, Cell::kButton, kit::Tone::Blue);
  engine::Text* place = kit::Label(open, "Place", "", Cell::kCorner, kit::Outlined(24));
  kit::Panel(slot, "Plate", kit::Skin::Plate, Cell::kPlate)->SetRaycastTarget(false);
  engine::Text* time = kit::Label(slot, "Time", "", Cell::kPlate, kit::Outlined(Cell::kLabelSize));
  auto* button = slot.AddComponent<StarActivityButton>(time, place);
  // Replaces the entry of an earlier home screen. The visit stays null until the home screen's
  // first refresh, and until then OnOpponentsSpawned opens no pop-up.
  engine::Service<EntranceSlot>() = {.button = button, .visit = nullptr};
  open->onClick.AddListener(button, &StarActivityButton::ClickOpen);
}

void OpenEndingBox() {
  // Logged only when the box did open.
  if (shell::SceneMgr::AddTopNode(StarActivityManager::kEndingBoxPath)) Log().HomeFrameOpen("StarLeagueReward", true);
}

void OpenActivationBox() {
  if (shell::SceneMgr::AddTopNode(StarActivityManager::kActivationBoxPath))
    Log().HomeFrameOpen("StarLeagueActivate", true);
}

// A season that waited on the home screen for its names: the entrance shows, and the join box comes as the visit's
// pop-up step would have brought it.
void OnOpponentsSpawned() {
  const EntranceSlot& slot = engine::Service<EntranceSlot>();
  StarActivityButton* button = slot.button.Get();
  // The home screen may be gone by the time the opponents arrive; the handle is then null.
  if (!button) return;
  button->Object().SetActive(button->Refresh());
  // The entrance is refreshed in any case, but pop-ups need a known visit and the main layer in
  // view, so that none opens over another screen.
  if (!slot.visit || !shell::LayerManager::Instance().IsLayerVisible(shell::LayerEnum::Main)) return;
  League().CheckIsOpenStarActivityView();
  slot.visit->CheckPopup();
}

}  // namespace

void StarActivityButton::OnCreated() {
  foundation::DispatcherMgr::On(kUpdateRankMessage, this, &StarActivityButton::UpdateRankInfo);
}

// Pairs with the subscription in OnCreated, so that a destroyed button gets no further rank
// messages.
void StarActivityButton::OnDestroyed() { foundation::DispatcherMgr::OffOwner(kUpdateRankMessage, this); }

// Returns whether the entrance should show; the home refresh hook passes the result on and
// OnOpponentsSpawned applies it directly.
bool StarActivityButton::Refresh() {
  StarActivityManager& league = League();
  // The home data refresh first, as after an account update: a new season and its opponents exist before the
  // entrance asks for its place.
  engine::Service<data::MergedFeaturesPort>().RefreshStarLeague();
  league.GetMyRankInfo();
  league.RefreshActivity(true);
  if (!league.IsActivityOpen(true)) return false;
  _remainingTime = static_cast<float>(league.GetRemainingTime());
  // The flag that also steers ClickOpen: until the player has joined, the place stays hidden.
  if (_playerLevel) _playerLevel->Object().SetActive(league.IsGetJoinReward());
  UpdateRankInfo();
  // A season that is open but has no time left counts as not to be shown.
  return _remainingTime > 0;
}

void StarActivityButton::UpdateRankInfo() {
  if (!_playerLevel) return;
  const auto mine = League().GetMyRankInfo();
  // Without a row the player is shown in last place: with StarActivityPlayerNumber at 50 the label
  // reads 50. It reads 0 if the constants are missing as well.
  const int place = mine ? mine->RankLevel() : (League().Const() ? League().Const()->StarActivityPlayerNumber : 0);
  _playerLevel->SetText(std::to_string(place));
}

// Counts down from the value Refresh took instead of asking the manager each frame, and hides the
// entrance once the time is used up.
void StarActivityButton::OnFrame() {
  if (_remainingTime <= 0) return Object().SetActive(false);
  _remainingTime -= static_cast<float>(Owner().Time().deltaTime);
  // The last step can overshoot: 0.01 s left minus a frame of 0.016 s is below zero, so the text
  // gets 0 instead.
  WriteRemainingTime(_timeText.Get(), std::max(_remainingTime, 0.0f), kTimeKey);
}

// A joined player goes to the league dialog; anyone else gets the join box first.
void StarActivityButton::ClickOpen() {
  shell::SceneMgr::AddTopNode(League().IsGetJoinReward() ? StarActivityManager::kDialogPath
                                                         : StarActivityManager::kActivationBoxPath);
}

// Shared by the league dialog and the ending box. The caller supplies the row, because the ending
// box passes the one it saved in OnCreated. Without a row the player's card is hidden, but the
// rank and the board are still filled.
void StarLeagueBoxBase::FillMine(const std::optional<StarActivityPlayerInfo>& row) {
  const StarActivityManager& league = League();
  if (rankText) rankText->SetText(RankText(league.BigRankLevel(), league.SmallRankLevel()));
  if (_starRankInfo) _starRankInfo->SetInfo(false);
  if (mine) {
    mine->Object().SetActive(row.has_value());
    if (row) mine->Init(*row);
  }
  if (board) board->UpdateItemList();
}

void StarActivityActivationBox::OnCreated() {
  StarLeagueBoxBase::OnCreated();
  // Told to the manager on creation, so it holds whether the manager's hook or a click on the
  // entrance opened the box.
  League().AlreadyOpenStarActivityView();
}

void StarActivityActivationBox::OnStarted() {
  WriteRemainingTime(timeText.Get(), static_cast<float>(League().GetRemainingTime()), kTimeKey);
  _Open();
}

void StarActivityActivationBox::ClickJoin() {
  // Activation comes before the level call, so the level is restored or created with the league
  // already joined.
  League().ActivationActivity();
  play::GameManager::Instance().RestoreOrNewLevel();
  _Close();
}

void StarActivityActivationBox::ClickClose() {
  // Sent from the closing callback, not at the click. ClickJoin closes without this message, as it
  // goes on to a level.
  _Close([] { foundation::DispatcherMgr::Emit("Popup_Closed"); });
}

void StarActivityDialog::OnCreated() {
  StarLeagueBoxBase::OnCreated();
  // Comes before OnStarted, so the player's row and the board are filled from the updated list.
  League().ChangePlayerInfo();
}

void StarActivityDescriptionBox::OnStarted() {
  const StarActivityConst* constants = League().Const();
  const int up = constants ? constants->StarActivityRankLevelUp : 0;
  const int down = constants ? constants->StarActivityRankReduce : 0;
  const int players = constants ? constants->StarActivityPlayerNumber : 0;
  if (_text1) _text1->SetText(foundation::Format(Text("Language549"), up));
  if (_text2) _text2->SetText(foundation::Format(Text("Language550"), down, players));
  // The places between the two zones. With StarActivityRankLevelUp 10, StarActivityRankReduce 40
  // and 50 players, the first text gets 10, the second 40 and 50, and this one 11 and 39.
  if (_text3) _text3->SetText(foundation::Format(Text("Language551"), up + 1, down - 1));
  _Open();
}

void StarActivityDialog::OnStarted() {
  StarActivityManager& league = League();
  _remainingTime = static_cast<float>(league.GetRemainingTime());
  if (_activityDescriptionButton)
    _activityDescriptionButton->onClick.AddListener(
        this, [] { shell::SceneMgr::AddTopNode(StarActivityDialog::kDescriptionPath); });
  // Read after ChangePlayerInfo has run in OnCreated, so the row matches the board.
  FillMine(league.GetMyRankInfo());
  _Open();
}

// Keeps its own countdown, started in OnStarted, and closes the dialog when the season runs out
// while it is open.
void StarActivityDialog::OnFrame() {
  _remainingTime -= static_cast<float>(Owner().Time().deltaTime);
  WriteRemainingTime(timeText.Get(), std::max(_remainingTime, 0.0f), kTimeKey);
  if (_remainingTime <= 0) Close();
}

void StarActivityDialog::OnDestroyed() {
  StarLeagueBoxBase::OnDestroyed();
  // Makes the entrance rewrite its place, so that it agrees with the list this dialog updated when
  // it opened.
  foundation::DispatcherMgr::Emit(kUpdateRankMessage);
}

void StarActivityEndingBox::OnCreated() {
  StarLeagueBoxBase::OnCreated();
  StarActivityManager& league = League();
  league.ChangePlayerInfo();
  // Saved before anything is settled: SettleAccounts can change the manager's ranks, and
  // CheckHasRankChange needs the old ones to compare.
  _oldBigRank = league.BigRankLevel();
  _oldSmallRank = league.SmallRankLevel();
  // Kept for the life of the box: it is what is shown, what decides the button and what is handed
  // to SettleAccounts.
  _myRankInfo = league.GetMyRankInfo();
}

void StarActivityEndingBox::OnStarted() {
  FillMine(_myRankInfo);
  // No row, no reward for the place and an empty reward all mean there is nothing to claim. The Ok
  // button then shows, and its click still settles the season.
  const bool hasReward = _myRankInfo && _myRankInfo->RewardsInfo() && !_myRankInfo->RewardsInfo()->empty();
  if (getRewards) getRewards->Object().SetActive(hasReward);
  if (buttonOk) buttonOk->Object().SetActive(!hasReward);
  _Open();
}

void StarActivityEndingBox::OnDestroyed() {
  StarLeagueBoxBase::OnDestroyed();
  // Sent when the box is destroyed, whichever button led there.
  foundation::DispatcherMgr::Emit("Popup_Closed");
}

void StarActivityEndingBox::GetRewards() {
  // Hidden at once, so that a second click cannot start the claim again while the reward dialog is
  // up.
  if (getRewards) getRewards->Object().SetActive(false);
  if (!_myRankInfo) return CheckHasRankChange();
  // Read before SettleAccounts: afterwards, a first claim could no longer be told from one already
  // settled.
  const bool wasSettled = DB::StarActivity().IsGetReward();
  League().SettleAccounts(*_myRankInfo);
  const auto& rewards = _myRankInfo->RewardsInfo();
  // With the season settled earlier, or nothing to show, the reward dialog is skipped and the box
  // goes straight on to the rank check.
  if (wasSettled || !rewards || rewards->empty()) return CheckHasRankChange();
  // The grant is made; the dialog shows it in the box of the rank it was won in.
  const engine::Handle<StarActivityEndingBox> self = this;
  economy::RewardDialogOptions options{.sign = "StarRankReward",
                                       .cback =
                                           [self](bool) {
                                             if (self) self->CheckHasRankChange();
                                           },
                                       .type = economy::RewardType::StarActivity,
                                       .skinName = std::to_string(_oldBigRank),
                                       .isOnlyShow = true};
  // When no dialog opens, the rank check is made here instead of in its callback, so the box
  // closes either way.
  if (!economy::CreateRewardDialog(*rewards, std::move(options))) CheckHasRankChange();
}

void StarActivityEndingBox::ShowRankChangeInfo() {
  // Settled before the ranks are compared, even though there is no reward to claim.
  if (_myRankInfo) League().SettleAccounts(*_myRankInfo);
  CheckHasRankChange();
}

// Must run after settling, as it sets the manager's present ranks against the saved ones. It
// closes the box in every case.
void StarActivityEndingBox::CheckHasRankChange() {
  const StarActivityManager& league = League();
  const int big = league.BigRankLevel();
  const int small = league.SmallRankLevel();
  const int oldBig = _oldBigRank;
  const int oldSmall = _oldSmallRank;
  // All four ranks are captured by value, so the callback needs nothing from the box that is
  // closing.
  _Close([big, small, oldBig, oldSmall] {
    // From 2|3 to 2|3 nothing follows. From 2|3 to 3|1 the change box opens and "3|1" is recorded;
    // the record is made even if the box could not be opened.
    if (big == oldBig && small == oldSmall) return;
    if (auto* box = shell::SceneMgr::AddTopNode<StarActivityRankChangeBox>(kRankChangeBoxPath))
      box->InitData(oldBig, oldSmall);
    Log().Track("").Add("StarRank", foundation::Format("{0}|{1}", big, small)).UserSet();
  });
}

// Starts the box on the old rank: the text already names the new one, but the rank view keeps the
// old stars until ChangeRank runs after kChangeDelay.
void StarActivityRankChangeBox::InitData(int oldBigRank, int oldSmallRank) {
  _oldBigRank = oldBigRank;
  _oldSmallRank = oldSmallRank;
  const StarActivityManager& league = League();
  if (text) text->SetText(RankText(league.BigRankLevel(), league.SmallRankLevel()));
  if (_starRankInfo) _starRankInfo->SetInfo(oldBigRank, oldSmallRank);
  if (_levelUp) _levelUp->SetActive(false);
  // Hidden until kCloseDelay has passed; the second alert brings it back.
  if (_close) _close->Object().SetActive(false);
  auto& time = foundation::TimeManager::Instance();
  time.SetupAlert(kChangeDelay, this, [this] { ChangeRank(); });
  time.SetupAlert(kCloseDelay, this, [this] {
    if (_close) _close->Object().SetActive(true);
  });
  _Open();
}

void StarActivityRankChangeBox::ChangeRank() {
  const StarActivityManager& league = League();
  const int big = league.BigRankLevel();
  const int small = league.SmallRankLevel();
  // The big rank decides first, the small one only on a tie: 2|3 to 3|1 is a rise although the
  // small rank fell, and 2|3 to 2|2 is a drop.
  const bool up = big > _oldBigRank || (big == _oldBigRank && small > _oldSmallRank);
  if (_levelUp) {
    _levelUp->SetActive(true);
    // The object could lack a Text, in which case it is shown without new wording.
    if (auto* banner = _levelUp->GetComponent<engine::Text>())
      banner->SetText(Text(up ? "StarLeague_RankUp" : "StarLeague_RankDown"));
  }
  if (!_starRankInfo) return;
  // A new big rank is drawn with SetInfo(false), as in FillMine, whether it rose or fell. Only
  // within the same big rank do a rise and a drop take different calls.
  if (big != _oldBigRank)
    _starRankInfo->SetInfo(false);
  else if (up)
    _starRankInfo->SetInfo(true);
  else
    _starRankInfo->PlayReduceStarAnimation();
}

// Has to run before a league path is opened or the manager needs a box, since the builders and
// hooks are put in place here.
void InstallStarLeagueScreens() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(StarActivityManager::kActivationBoxPath, BuildActivationBox);
  resources.RegisterTemplate(StarActivityManager::kDialogPath, BuildDialog);
  resources.RegisterTemplate(StarActivityManager::kEndingBoxPath, BuildEndingBox);
  resources.RegisterTemplate(kRankChangeBoxPath, BuildRankChangeBox);
  resources.RegisterTemplate(StarActivityDialog::kDescriptionPath, BuildDescriptionBox);
  RegisterRewardsTipTemplate();
  RegisterStarLeagueSprites();
  // The manager reaches the screens through these three hooks, so it can ask for a box without
  // knowing how it is built.
  StarActivityManager::Instance().openEndingBox = &OpenEndingBox;
  StarActivityManager::Instance().openActivationBox = &OpenActivationBox;
  StarActivityManager::Instance().opponentsSpawned = &OnOpponentsSpawned;
  screens::HomeEntrances::Register(screens::HomeSlot::StarLeague,
                                   {.build = BuildEntrance, .refresh = [](screens::HomeVisit& visit) {
                                      EntranceSlot& slot = engine::Service<EntranceSlot>();
                                      // Remembered so that OnOpponentsSpawned can take up this
                                      // visit's pop-ups later; it is stored even if the entrance
                                      // turns out hidden.
                                      slot.visit = &visit;
                                      StarActivityButton* button = slot.button.Get();
                                      return button && button->Refresh();
                                    }});
  // The same check OnOpponentsSpawned makes, here at its regular turn among the home pop-ups.
  screens::HomePopupHooks::Set(screens::HomePopupStep::StarLeagueJoin, [](screens::HomeVisit&) {
    StarActivityManager::Instance().CheckIsOpenStarActivityView();
  });
}

}  // namespace activities
