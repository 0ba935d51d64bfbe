/*
 * Builds and fills the ranking's rows, the recycling list that shows them and the bubble that
 * lists a place's rewards. RefreshItems takes over the rows and resets the list, whose adapter
 * creates a slot for each row kind and binds it by index through InitData. InitData looks up the
 * place's reward row and keeps a pointer to it, which decides the chest's look and what a press on
 * the chest shows. The bubble comes from a template, so RegisterWinningStreakBoardTemplates has to
 * run before the first press.
 */
#include "activities/winning_streak/winning_streak_board.h"

#include <string>

#include "activities/common/battle_pass_reward_item.h"
#include "activities/common/place_pictures.h"
#include "activities/winning_streak/winning_streak_screens.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "shell/language/filtered_ui.h"
#include "shell/ui/layer_enum.h"
#include "shell/ui/scene_mgr.h"

namespace activities {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using shell::TransformExtend;

constexpr const char* kChestPath = "Prefabs/UI/Chests/Chest";
constexpr float kChestScale = 0.26f;
// The step from one reward cell to the next in the bubble. A cell is drawn 8 smaller, which leaves
// the gap between neighbours.
constexpr float kCell = 110;

// The list's slot types. The own card's colours are fixed when it is built and InitData does not
// change them, so a slot of one kind cannot stand in for the other.
enum RowKind { kOther = 0, kOwn = 1 };

// The chest in the colours of the place's reward row: "gold", "silver" or "bronze".
engine::SkeletonFigure* AddChest(SceneObject& parent, const kit::Place& place) {
  // The holder takes the place and the chest inside it takes the scale, so the layout numbers stay
  // unscaled.
  SceneObject* holder = kit::Node(parent, "Chest", place);
  SceneObject* chest = engine::Service<engine::Resources>().Instantiate(kChestPath, holder);
  if (!chest) return nullptr;
  TransformExtend::SetScale(chest, kChestScale);
  auto* figure = chest->GetComponent<engine::SkeletonFigure>();
  if (!figure) return nullptr;
  // The skin callbacks run after this function has returned, so they hold a handle and check it
  // before use.
  const engine::Handle<SceneObject> body = chest->Find("Body");
  // SetSkin gets the reward row's SkinName, so these names have to match the ones in that table.
  const std::pair<const char*, kit::Tone> kSkins[] = {
      {"gold", kit::Tone::Yellow}, {"silver", kit::Tone::Grey}, {"bronze", kit::Tone::Orange}};
  // A skin recolours six images, from "Box/Edge" to "Lid/Shine". A part that the prefab lacks is
  // skipped.
  for (const auto& [skin, tone] : kSkins)
    figure->AddSkin(skin, [body, shades = kit::ShadesOf(tone)] {
      if (!body) return;
      for (const char* half : {"Box", "Lid"})
        for (const auto& [part, color] :
             {std::pair{"Edge", shades.dark}, {"Face", shades.base}, {"Shine", shades.light}})
          if (SceneObject* node = body->Find(std::string(half) + "/" + part))
            if (auto* image = node->GetComponent<engine::Image>()) image->SetColor(color);
    });
  return figure;
}

void BuildRewardTip(SceneObject& root) {
  kit::Stretch(root);
  kit::TouchArea(root, "Shade");
  // A 1 by 1 anchor that ShowReward moves onto the pressed chest; the bubble hangs 150 above it
  // and moves along.
  SceneObject* node = kit::Node(root, "Node", {0, 0, 1, 1});
  engine::Image* bubble = kit::Panel(node, "Bg", kit::Skin::Bubble, {0, 150, 420, 170});
  auto* tip = root.AddComponent<WinningStreakRankRewardTip>(&bubble->Object(), 0.f);
  tip->nodeTran = node;
  tip->itemParentTran = kit::Node(bubble, "Items", {0, 0, 400, kCell});
  tip->itemObj =
      &BattlePassRewardItem::Build(tip->itemParentTran.Get(), "Item", {0, 0, kCell - 8, kCell - 8})->Object();
  tip->closeBtn = kit::AsButton(root.Find("Shade")->GetComponent<engine::Image>());
  tip->closeBtn->onClick.AddListener(tip, [tip] { tip->Close(); });
  // Hidden, so the bubble shows just the cells that ShowReward adds.
  tip->itemObj->SetActive(false);
}

}  // namespace

// Places the parts from the card's left edge and its centre. On a card 620 wide, `left` is -310,
// the name runs from -205 to 13 and the counter from 45 to 175.
WinningStreakRankCellItem* WinningStreakRankCellItem::Build(kit::Parent parent, const kit::Place& place, bool own) {
  engine::Image* card = kit::Panel(parent, own ? "OwnItem" : "OtherItem", kit::Skin::Card, place,
                                   own ? kit::Color{1, 0.93f, 0.7f, 1} : kit::kWhite);
  card->SetRaycastTarget(false);
  const float left = -place.width / 2;
  auto* cell = card->Object().AddComponent<WinningStreakRankCellItem>();
  // The picture and the number share one spot; InitData shows one of them.
  cell->_rankingIconImg = kit::Picture(card, "RankIcon", kit::Icon::Trophy, {left + 50, 0, 64, 64});
  cell->_rankingTex = kit::Label(card, "Rank", "", {left + 50, 0, 90, 56}, {32, own ? kit::kNavy : kit::kInk});
  // The name ends before the flame that stands over the counter's left end.
  cell->_nameTex = kit::Label(card, "Name", "", {left + 214, 0, 218, 56},
                              {28, own ? kit::kNavy : kit::kInk, engine::Color::Clear(), kit::Alignment::Left});
  cell->_nameTex->Object().AddComponent<shell::FilteredText>();
  cell->_medalCountTex = kit::Counter(card, "Medals", kit::Icon::Flame, {110, 0, 130, 52});
  // A clear touch area at the card's right end, around its chest.
  engine::Image* button =
      kit::Node(card, "ShowRewards", {place.width / 2 - 60, 0, 100, place.height - 6})->AddComponent<engine::Image>();
  button->SetColor(engine::Color::Clear());
  cell->_showRewardsButton = kit::AsButton(button);
  cell->_skeletonGraphic = AddChest(button->Object(), {0, -4, 90, 80});
  cell->_showRewardsButton->onClick.AddListener(cell, &WinningStreakRankCellItem::ShowRewards);
  return cell;
}

// The list binds the same cell to different rows over time, so each part that can be hidden is set
// both ways here and nothing stays from the last row.
void WinningStreakRankCellItem::InitData(const RankingData& data) {
  data_ = data;
  // The name goes through the FilteredText that Build adds, not straight into the label.
  if (_nameTex)
    if (auto* filtered = _nameTex->Object().GetComponent<shell::FilteredText>()) filtered->SetText(data.Name);
  if (_medalCountTex) _medalCountTex->SetText(MedalText(data.Medals));
  // Places 1 to 3 show their picture; place 4 shows the text "4".
  const bool placed = data.Ranking >= 1 && data.Ranking <= 3;
  if (_rankingTex) {
    _rankingTex->SetText(std::to_string(data.Ranking));
    _rankingTex->Object().SetActive(!placed);
  }
  if (_rankingIconImg) {
    _rankingIconImg->Object().SetActive(placed);
    if (placed) _rankingIconImg->SetSprite(PlacePicture(data.Ranking));
  }
  // Null for a place without a reward: the chest is then hidden and ShowRewards does nothing. It
  // is set before the return below, so it is right even without a chest figure.
  _config = WinnerStreakRankManager::Instance().GetRewardConfig(data.Ranking);
  if (!_skeletonGraphic) return;
  _skeletonGraphic->Object().SetActive(_config != nullptr);
  if (!_config) return;
  _skeletonGraphic->SetSkin(_config->SkinName);
  _skeletonGraphic->SetAnimation(0, "idle", true);
}

void WinningStreakRankCellItem::ShowRewards() {
  if (_config && _showRewardsButton) WinningStreakRankRewardTip::Create(_showRewardsButton->Object(), _config->Rewards);
}

WinningStreakRankScrollView* WinningStreakRankScrollView::Build(kit::Parent parent, const kit::Place& place) {
  engine::RecyclingList* list = kit::RecyclingView(parent, "ScrollView", place, 4);
  auto* board = list->Object().AddComponent<WinningStreakRankScrollView>(list);
  const float width = place.width;
  // Reads through the board at each call, so rows replaced by RefreshItems are seen without a new
  // adapter. The index is not checked and must be inside _rankingsData.
  const auto row = [board](int index) -> const RankingData& {
    return board->_rankingsData[static_cast<std::size_t>(index)];
  };
  list->SetAdapter({.create =
                        [width](int type, SceneObject& parent) {
                          SceneObject* slot = kit::Node(parent, "Slot");
                          // A list 620 wide gets cells 600 wide, and a row height of 100 leaves 4
                          // between cells of 96.
                          WinningStreakRankCellItem::Build(slot, {0, 0, width - 20, WinningStreakRankCellItem::kHeight},
                                                           type == kOwn);
                          return slot;
                        },
                    .bind =
                        [row](SceneObject& slot, int index) {
                          // The cell component sits on the card below the slot, not on the slot
                          // itself.
                          if (auto* cell = slot.GetComponentInChildren<WinningStreakRankCellItem>())
                            cell->InitData(row(index));
                        },
                    .height = [](int) { return WinningStreakRankCellItem::kHeight + 4; },
                    .type = [row](int index) { return row(index).IsOwn ? kOwn : kOther; }});
  return board;
}

void WinningStreakRankScrollView::RefreshItems(std::vector<RankingData> list) {
  // The rows are replaced before the reset, because the adapter reads them by the new indices.
  _rankingsData = std::move(list);
  if (!_list) return;
  _list->ResetItems(static_cast<int>(_rankingsData.size()));
  if (!_rankingsData.empty()) _list->ScrollTo(0);
}

WinningStreakRankCellItem* WinningStreakRankScrollView::CellAt(int index) const {
  SceneObject* slot = _list ? _list->RowOf(index) : nullptr;
  return slot ? slot->GetComponentInChildren<WinningStreakRankCellItem>() : nullptr;
}

WinningStreakRankRewardTip* WinningStreakRankRewardTip::Create(SceneObject& target, const data::IntMap& reward) {
  auto* tip = shell::SceneMgr::AddNode<WinningStreakRankRewardTip>(kPath, shell::LayerEnum::Tip);
  if (tip) tip->ShowReward(target, reward);
  return tip;
}

// Adds cells without removing earlier ones, so a tip is meant to be filled once.
void WinningStreakRankRewardTip::ShowReward(SceneObject& target, const data::IntMap& reward) {
  if (reward.empty() || !itemParentTran) return;
  if (nodeTran) {
    const glm::vec3 at = target.GetTransform().WorldPosition();
    TransformExtend::SetPos(nodeTran, at.x, at.y);
  }
  // Centres the row on the bubble: one reward stands at 0, three at -110, 0 and 110.
  float x = -(static_cast<float>(reward.size()) - 1) * kCell / 2;
  for (const auto& [id, count] : reward) {
    BattlePassRewardItem::Build(itemParentTran.Get(), "Cell", {x, 0, kCell - 8, kCell - 8})->SetInfo(id, count);
    x += kCell;
  }
  if (tfRoot) {
    // Three rewards need 370 and get the minimum of 420; four get 480.
    TransformExtend::SetWidth(tfRoot, std::max(420.f, static_cast<float>(reward.size()) * kCell + 40));
    // The bubble stays on the screen, above the box.
    const glm::vec3 local = tfRoot->GetTransform().LocalPosition();
    if (engine::RectTransform* screen = TransformExtend::RT(Object()); screen && nodeTran) {
      // How far the bubble's centre may lie from the middle: 300 for a bubble of 480 on a screen
      // of 1080. A bubble wider than the screen gives 0, which keeps the clamp's bounds in order.
      const float room = std::max(0.f, (screen->Size().x - TransformExtend::RT(tfRoot)->Size().x) / 2);
      const float nodeX = nodeTran->GetTransform().LocalPosition().x;
      // Clamps in the tip's coordinates, then turns back to the anchor's. With room 300, an anchor
      // at 350 and a bubble at 0, the bubble moves to -50.
      TransformExtend::SetLocPosX(tfRoot, std::clamp(nodeX + local.x, -room, room) - nodeX);
    }
    // Taken last, so that it includes the shift above.
    vecOrign = tfRoot->GetTransform().LocalPosition();
  }
}

void RegisterWinningStreakBoardTemplates() {
  engine::Service<engine::Resources>().RegisterTemplate(WinningStreakRankRewardTip::kPath, BuildRewardTip);
}

}  // namespace activities
