/*
 * Builds the ranking tab in code and runs it. BuildRankingLayer makes the parts and hands them to
 * RankingRootControl, which hooks up both boards when it is created and loads the all-time one
 * when it starts. A toggle leads to Show, which points showing_ at a board and starts its load.
 * The board answers through loadCallback, which settles spinner, tip and content, and through
 * onRefreshed, which redraws the list and the own row. BuildRow makes both kinds of row and
 * FillRankingRow looks their children up by name, so the names in the two must agree.
 */
#include "online/rank/ranking_layer.h"

#include <utility>

#include "activities/common/place_pictures.h"
#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/account.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"
#include "online/rank/rank_name_dialog.h"
#include "shell/kit/kit.h"
#include "shell/language/filtered_ui.h"
#include "shell/widgets/transform_extend.h"

namespace online {
namespace {

namespace kit = shell::kit;
using data::DB;
using engine::SceneObject;
using foundation::DispatcherMgr;
using shell::TransformExtend;

constexpr float kWidth = 640;
constexpr float kOwnRowInset = 145;

SceneObject* BuildRow(kit::Parent parent, const char* name, const kit::Place& place) {
  engine::Image* row = kit::Panel(parent, name, kit::Skin::Card, place);
  kit::Picture(row, "Place", kit::Icon::Trophy, {-250, 0, 64, 64});
  // Shares its centre with the trophy above, which FillRankingRow shows for ranks 1 to 3 only;
  // other rows show the bare number.
  kit::Label(row, "Rank", "", {-250, 0, 90, 56}, kit::Outlined(30));
  // The name ends before the star that stands over the counter's left end.
  engine::Text* label =
      kit::Label(row, "Name", "", {-37, 0, 316, 56}, {30, kit::kInk, engine::Color::Clear(), kit::Alignment::Left});
  kit::AsNameLine(label);
  label->Object().AddComponent<shell::FilteredText>();
  // The counter starts at 220 - 75 = 145 and the name ends at -37 + 158 = 121, which leaves 24 for
  // the star's overhang.
  kit::Counter(row, "Score", kit::Icon::Star, {220, 0, 150, 56});
  return &row->Object();
}

void BuildRankingLayer(SceneObject& root) {
  kit::Stretch(root);
  // Like the other tabs, it hides the home screen behind it.
  kit::TouchArea(root, "Background", kit::ShadesOf(kit::Tone::Blue).light);
  RankingRootControl::Parts parts;
  SceneObject* top = kit::Node(root, "Top", {0, -60, kWidth, 100, kit::Alignment::Top});
  parts.allToggle = kit::Button(top, "All", "Language2420", {-120, 0, 220, 80}, kit::Tone::Blue);
  parts.monthToggle = kit::Button(top, "Monthly", "Language2421", {120, 0, 220, 80}, kit::Tone::Blue);
  SceneObject* body = kit::Cover(root, "Body", {0, 0, 120, 0});
  // Only the list sits inside the body. The own row, the tip and the spinner hang from the root,
  // so they can show while the body is hidden.
  parts.contentObject = body;
  parts.pScroll = kit::RecyclingView(body, "List", {0, 0, kWidth, 600});
  parts.pUserItem = BuildRow(root, "OwnRow", {0, 70, kWidth, RankingRootControl::kRowHeight, kit::Alignment::Bottom});
  parts.networkTips = &kit::Caption(root, "NetworkTips", "Language2422", {0, 0, 560, 120}, {30})->Object();
  parts.mask = &kit::Picture(root, "Mask", kit::Icon::Spinner, {0, 0, 96, 96})->Object();
  // The control takes its parts in the constructor, so they are all built before it. The toggles'
  // listeners need it as their owner and so come after.
  auto* control = root.AddComponent<RankingRootControl>(std::move(parts));
  root.Find("Top/All")->GetComponent<shell::MButton>()->onClick.AddListener(
      control, &RankingRootControl::OnToggleAllPersonalRank);
  root.Find("Top/Monthly")
      ->GetComponent<shell::MButton>()
      ->onClick.AddListener(control, &RankingRootControl::OnToggleMonthPersonalRank);
}

void SetLabel(SceneObject& row, const char* path, const std::string& text) {
  if (SceneObject* node = row.Find(path))
    if (auto* label = node->GetComponent<engine::Text>()) label->SetText(text);
}

}  // namespace

void RegisterRankingTemplates() {
  engine::Service<engine::Resources>().RegisterTemplate(RankingRootControl::kPath, BuildRankingLayer);
}

// List rows are reused, so whatever one player's data switches on must be switched off for the
// next: a row that showed rank 2 and now shows rank 25 has its picture hidden and both colours set
// again.
void FillRankingRow(SceneObject& row, const RankingData& data) {
  SetLabel(row, "Rank", RankText(data.ranking, data.limit));
  if (SceneObject* name = row.Find("Name"))
    if (auto* filtered = name->GetComponent<shell::FilteredText>()) filtered->SetText(data.name);
  SetLabel(row, "Score/Text", std::to_string(data.score));
  // A ranking of 0, the default, counts as unplaced, so PlacePicture is asked for 1 to 3 only.
  const bool placed = data.ranking >= 1 && data.ranking <= 3;
  if (SceneObject* place = row.Find("Place")) {
    place->SetActive(placed);
    if (placed)
      if (auto* image = place->GetComponent<engine::Image>()) image->SetSprite(activities::PlacePicture(data.ranking));
  }
  if (auto* background = row.GetComponent<engine::Image>())
    background->SetColor(data.isOwn ? kit::Color{1, 0.93f, 0.7f, 1} : kit::kWhite);
  if (SceneObject* name = row.Find("Name"))
    if (auto* label = name->GetComponent<engine::Text>())
      label->SetColor(data.boughtBattlePass ? kit::kGold : kit::kInk);
}

void RankingRootControl::OnCreated() {
  DispatcherMgr::On("Change_Module_Event", this, &RankingRootControl::ClearAllEvent);
  DispatcherMgr::On("Guest_Login", this, &RankingRootControl::OnGuestLogin);
  DispatcherMgr::On("Update_User_Name", this, [this] {
    showing_->RefreshRankingData();
    RefreshContent();
  });
  if (parts_.pUserItem) parts_.pUserItem->SetActive(false);
  if (parts_.networkTips) parts_.networkTips->SetActive(false);
  for (RankingControlBase* board : {static_cast<RankingControlBase*>(&pRControlStarCtrl),
                                    static_cast<RankingControlBase*>(&pRControlStarMonthCtrl)}) {
    // The boards are members of this component, so their callbacks can hold a plain this.
    board->loadCallback = [this](bool ok, engine::WebRequestState state, bool isInit) {
      LoadCallback(ok, state, isInit);
    };
    // A board that was left while its query ran still takes its rows, but must not redraw the
    // list, which now belongs to the other board.
    board->onRefreshed = [this, board] {
      if (board == showing_) RefreshContent();
    };
  }
  if (!parts_.pScroll) return;
  parts_.pScroll->onValueChanged.AddListener(this, &RankingRootControl::OnScroll);
  parts_.pScroll->SetAdapter({.create =
                                  [](int, SceneObject& parent) {
                                    SceneObject* slot = kit::Node(parent, "Row");
                                    // The card is 620 by 88 in a slot 96 high, which leaves a gap
                                    // of 8 between rows. BindRow finds it by the name "Card".
                                    BuildRow(slot, "Card", {0, 0, kWidth - 20, kRowHeight - 8});
                                    return slot;
                                  },
                              .bind = [this](SceneObject& row, int index) { BindRow(row, index); },
                              .height = [](int) { return kRowHeight; },
                              .type = {}});
}

// OnGuestLogin empties Data without resetting the list, so an index may lie past the end until the
// next refresh; such a row keeps what it showed.
void RankingRootControl::BindRow(SceneObject& row, int index) {
  const auto& rows = showing_->Data;
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
  if (SceneObject* card = row.Find("Card")) FillRankingRow(*card, rows[static_cast<std::size_t>(index)]);
}

void RankingRootControl::OnStarted() {
  OnToggleAllPersonalRank();
  // Setting the flag to 1 keeps an unedited name from prompting again at later starts. A refused
  // name prompts whatever the flag says.
  if ((!DB::Account().IsEditorName() && DB::Account().RankNameOpen() == 0) || DB::Account().HasRefusedName()) {
    DB::Account().SetRankNameOpen(1);
    RankNameDialog::Show(nullptr, nullptr);
  }
}

void RankingRootControl::OnDestroyed() { ClearAllEvent(); }

// Runs on a module change and again on destruction, so it can run twice for one component.
void RankingRootControl::ClearAllEvent() {
  DispatcherMgr::OffOwner("Change_Module_Event", this);
  DispatcherMgr::OffOwner("Guest_Login", this);
  DispatcherMgr::OffOwner("Update_User_Name", this);
}

void RankingRootControl::OnToggleAllPersonalRank(shell::MButton*) { Show(pRControlStarCtrl, parts_.allToggle.Get()); }

void RankingRootControl::OnToggleMonthPersonalRank(shell::MButton*) {
  Show(pRControlStarMonthCtrl, parts_.monthToggle.Get());
}

// showing_ and scrollToTop_ are set before LoadData because the refresh reads them. The spinner
// and the hidden body are likewise set up first, for LoadCallback to undo.
void RankingRootControl::Show(RankingControlBase& board, shell::MButton* toggle) {
  showing_ = &board;
  scrollToTop_ = true;
  if (parts_.allToggle) parts_.allToggle->SetInteractable(toggle != parts_.allToggle.Get());
  if (parts_.monthToggle) parts_.monthToggle->SetInteractable(toggle != parts_.monthToggle.Get());
  if (parts_.networkTips) parts_.networkTips->SetActive(false);
  if (parts_.mask) parts_.mask->SetActive(true);
  if (parts_.contentObject) parts_.contentObject->SetActive(false);
  board.LoadData();
}

void RankingRootControl::OnGuestLogin(data::GuestLoginState state) {
  if (state == data::GuestLoginState::Start) {
    if (parts_.mask) parts_.mask->SetActive(true);
  } else if (state == data::GuestLoginState::Fail) {
    if (parts_.mask) parts_.mask->SetActive(false);
    if (parts_.networkTips) parts_.networkTips->SetActive(true);
  } else {
    // Show reloads one board only, so both are emptied here; otherwise the other would keep its
    // rows and page number from before the login.
    pRControlStarCtrl.CleanData();
    pRControlStarMonthCtrl.CleanData();
    showing_ == &pRControlStarCtrl ? OnToggleAllPersonalRank() : OnToggleMonthPersonalRank();
  }
}

// An aborted request leaves the spinner up and shows no tip. Any other failure removes the
// spinner, but brings up the tip only when isInit is set.
void RankingRootControl::LoadCallback(bool succeeded, engine::WebRequestState state, bool isInit) {
  const bool aborted = state == engine::WebRequestState::Aborted;
  if (!aborted && parts_.mask) parts_.mask->SetActive(false);
  // The rows are shown by the board's refresh, which follows: once per load.
  if (succeeded) {
    if (parts_.contentObject) parts_.contentObject->SetActive(true);
  } else if (!aborted && isInit && parts_.networkTips) {
    parts_.networkTips->SetActive(true);
  }
}

void RankingRootControl::RefreshContent() {
  if (!parts_.pScroll) return;
  if (SceneObject* list = &parts_.pScroll->Object(); list->Parent()) {
    // In a parent 1000 high the list becomes 855 high and moves up by 72.5, half the inset, so the
    // whole 145 is freed at the bottom for the own row. A parent lower than the inset gives height
    // 0, not a negative one.
    const float parentHeight = TransformExtend::RT(list->Parent())->Size().y;
    TransformExtend::SetHeight(list, std::max(0.f, parentHeight - kOwnRowInset));
    TransformExtend::SetAnchorPosY(list, kOwnRowInset / 2);
  }
  const int count = static_cast<int>(showing_->Data.size());
  parts_.pScroll->ResetItems(count);
  // The count is tested first so that an empty refresh does not use up the flag. Once rows have
  // come it is cleared, and later pages do not throw the player back to the top.
  if (count > 0 && std::exchange(scrollToTop_, false)) parts_.pScroll->ScrollTo(0, 0.2f, 0);

  const RankingData local = showing_->GetLocalOwnRankingData();
  if (parts_.pUserItem) {
    parts_.pUserItem->SetActive(true);
    FillRankingRow(*parts_.pUserItem, local);
  }
  // Sent at each refresh, so further pages and a changed name report the rank again.
  engine::Service<data::AnalyticsPort>().Track(
      "Rank_Show", {{"RankNum", local.ranking},
                    {"RankClass", showing_ == &pRControlStarCtrl ? std::string("All") : std::string("Monthly")}});
}

void RankingRootControl::OnScroll(glm::vec2 position) { showing_->OnScrollPositionChanged(position.y); }

}  // namespace online
