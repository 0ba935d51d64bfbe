/*
 * Builds and fills the scrolling league board. The list's adapter asks for an entry's type and
 * height, creates a slot for that type and binds entries to slots through the item's virtual Init.
 * The bind, height and type callbacks index the view's own copy of the manager's player list, so
 * UpdateItemList must replace that copy before it resets the list's count.
 */
#include "activities/star_league/star_league_board.h"

#include <string>

#include "activities/common/place_pictures.h"
#include "activities/common/rewards_tip.h"
#include "activities/star_league/star_activity_manager.h"
#include "activities/star_league/star_league_sprites.h"
#include "economy/props/prop_item.h"
#include "foundation/text/format.h"
#include "shell/language/filtered_ui.h"

namespace activities {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;

// Others' rows, then the player's.
const kit::Color kBackgrounds[] = {kit::kWhite, kit::Color{1, 0.93f, 0.7f, 1}};
// Text colours, indexed by `look` in Init like the backgrounds.
const kit::Color kColors[] = {kit::kInk, kit::kNavy};

}  // namespace

StarRankItemInfo* StarRankItemInfo::Build(kit::Parent parent, const kit::Place& place) {
  engine::Image* card = kit::Panel(parent, "StarRankItem", kit::Skin::Card, place);
  card->SetRaycastTarget(false);
  // Positions are measured from the card's centre: with a width of 600, `left` is -300 and the
  // trophy and the place number share x = -250.
  const float left = -place.width / 2;
  engine::Image* rankImage = kit::Picture(card, "RankIcon", kit::Icon::Trophy, {left + 50, 0, 64, 64});
  engine::Text* rankLevel = kit::Label(card, "Rank", "", {left + 50, 0, 90, 56}, {32, kit::kInk});
  // The name ends before the star that stands over the counter's left end.
  engine::Text* name = kit::Label(card, "Name", "", {left + 214, 0, 218, 56},
                                  {28, kit::kInk, engine::Color::Clear(), kit::Alignment::Left});
  name->Object().AddComponent<shell::FilteredText>();
  engine::Text* stars = kit::Counter(card, "Stars", kit::Icon::Star, {110, 0, 130, 52});
  // One reward shows as its prop, several as a gift box.
  engine::Image* propCell = kit::Panel(card, "Reward", kit::Skin::Well, {place.width / 2 - 60, 0, 84, 84});
  engine::Image* propIcon = kit::Picture(propCell, "Icon", kit::Icon::Gift, {0, 10, 54, 54});
  engine::Text* propCount =
      kit::Label(propCell, "Count", "", {0, 16, 84, 28, kit::Alignment::Bottom}, kit::Outlined(24));
  // Lies on the same spot as the prop cell; Init shows at most one of the two.
  engine::Image* boxIcon =
      kit::Picture(card, "RewardBox", StarLeagueSprite("StarLeagueGift1_1"), {place.width / 2 - 60, 0, 84, 84});
  auto* item = card->Object().AddComponent<StarRankItemInfo>();
  item->_backGround = card;
  item->_rankImage = rankImage;
  item->_rankLevel = rankLevel;
  item->_name = name;
  item->_starCount = stars;
  item->_propItem = propCell->Object().AddComponent<economy::PropItem>(propIcon, propCount);
  item->_rewardBoxIcon = boxIcon;
  item->_rewardBox = kit::AsButton(boxIcon);
  item->height = kHeight;
  item->_rewardBox->onClick.AddListener(item, &StarRankItemInfo::ShowRewardInfo);
  return item;
}

// A slot can be bound to one entry after another, so each part's visibility is set both ways: what
// the last row showed, this one must be able to hide.
void StarRankItemInfo::Init(const StarActivityPlayerInfo& row) {
  // The base keeps a copy of the row, from which ShowRewardInfo reads the rewards at a later
  // click.
  StarActivityItemInBoard::Init(row);
  const int place = row.RankLevel();
  // Places 1 to 3 swap the number for a picture: place 3 shows a picture, place 4 the text "4".
  const bool placed = place >= 1 && place <= 3;
  if (_rankImage) {
    _rankImage->Object().SetActive(placed);
    if (placed) _rankImage->SetSprite(PlacePicture(place));
  }
  if (_rankLevel) {
    _rankLevel->Object().SetActive(!placed);
    _rankLevel->SetText(std::to_string(place));
  }
  const int look = row.IsMySelf ? 1 : 0;
  if (_backGround) _backGround->SetColor(kBackgrounds[look]);
  for (engine::Text* text : {_rankLevel.Get(), _name.Get()})
    if (text) text->SetColor(kColors[look]);
  if (_name)
    if (auto* filtered = _name->Object().GetComponent<shell::FilteredText>()) filtered->SetText(row.PlayerInfo.Name);
  if (_starCount) _starCount->SetText(std::to_string(row.PlayerInfo.Point));

  const auto& rewards = row.RewardsInfo();
  // No reward and an empty one both count as 0, which hides the prop cell and the gift box alike.
  const std::size_t count = rewards ? rewards->size() : 0;
  if (_propItem) {
    _propItem->Object().SetActive(count == 1);
    if (count == 1) _propItem->SetFailPropInfo(rewards->begin()->first, rewards->begin()->second, false);
  }
  if (_rewardBoxIcon) {
    _rewardBoxIcon->Object().SetActive(count > 1);
    // The sprite name joins the league's big rank and the row's place: big rank 2 and place 3 ask
    // for "StarLeagueGift2_3". A null sprite is not set.
    if (count > 1)
      if (engine::SpritePtr gift = StarLeagueSprite(
              foundation::Format("StarLeagueGift{0}_{1}", StarActivityManager::Instance().BigRankLevel(), place)))
        _rewardBoxIcon->SetSprite(gift);
  }
}

// Does nothing for a row without rewards. The box's object goes to the tip along with the rewards.
void StarRankItemInfo::ShowRewardInfo() {
  const auto& rewards = BoardListInfo.RewardsInfo();
  if (!rewards || rewards->empty() || !_rewardBox) return;
  if (StarActivityRewardsTip* tip = StarActivityRewardsTip::Open()) tip->ShowReward(_rewardBox->Object(), *rewards);
}

// The two separators differ in name, line colour, caption and component class. They need no Init
// of their own, since nothing they show depends on the row.
StarActivityItemInBoard* BuildStarRankSeparator(kit::Parent parent, ScrollType type, float width) {
  const bool up = type == ScrollType::UpTip;
  SceneObject* node = kit::Node(parent, up ? "UpTip" : "LowerTip", {0, 0, width, StarRankScrollView::kSeparatorHeight});
  kit::Panel(node, "Line", kit::Skin::Pill, {0, 0, width - 40, 6},
             up ? kit::ShadesOf(kit::Tone::Green).base : kit::ShadesOf(kit::Tone::Red).base)
      ->SetRaycastTarget(false);
  kit::Caption(node, "Text", up ? "StarLeague_PromotionLine" : "StarLeague_DemotionLine", {0, 0, width - 200, 44},
               kit::Outlined(26));
  StarActivityItemInBoard* item = up ? static_cast<StarActivityItemInBoard*>(node->AddComponent<StarRankUpItem>())
                                     : node->AddComponent<StarRankLowerItem>();
  item->height = StarRankScrollView::kSeparatorHeight;
  item->infoType = type;
  return item;
}

StarRankScrollView* StarRankScrollView::Build(kit::Parent parent, const kit::Place& place) {
  engine::RecyclingList* list = kit::RecyclingView(parent, "Board", place, 4);
  auto* board = list->Object().AddComponent<StarRankScrollView>(list);
  const float width = place.width;
  // `create` captures only the width; the other callbacks hold `board` and read its entries when
  // called, so the adapter can be set while the board is still empty.
  list->SetAdapter({.create =
                        [width](int type, SceneObject& parent) {
                          SceneObject* slot = kit::Node(parent, "Slot");
                          // The number comes from the type callback below, so it is a ScrollType
                          // value.
                          const auto kind = static_cast<ScrollType>(type);
                          if (kind == ScrollType::Item)
                            StarRankItemInfo::Build(slot, {0, 0, width - 20, StarRankItemInfo::kHeight});
                          else
                            BuildStarRankSeparator(slot, kind, width);
                          return slot;
                        },
                    .bind =
                        [board](SceneObject& slot, int index) {
                          // The slot is a bare wrapper; the item component sits on the child built
                          // into it.
                          if (auto* item = slot.GetComponentInChildren<StarActivityItemInBoard>())
                            item->Init(board->_starRankInfoList[static_cast<std::size_t>(index)]);
                        },
                    .height =
                        [board](int index) {
                          // The same constants the builders use, so an entry takes up the height
                          // it was built with: 96 for a player, 56 for a separator.
                          return board->_starRankInfoList[static_cast<std::size_t>(index)].Type == ScrollType::Item
                                     ? StarRankItemInfo::kHeight
                                     : kSeparatorHeight;
                        },
                    .type =
                        [board](int index) {
                          return static_cast<int>(board->_starRankInfoList[static_cast<std::size_t>(index)].Type);
                        }});
  return board;
}

void StarRankScrollView::OnStarted() { UpdateItemList(); }

// Runs on start and again from the boxes' FillMine; each call takes a fresh copy.
void StarRankScrollView::UpdateItemList() {
  _starRankInfoList = StarActivityManager::Instance().GetPlayerList();
  if (_list) _list->ResetItems(static_cast<int>(_starRankInfoList.size()));
}

// Also null once the list itself is gone.
StarActivityItemInBoard* StarRankScrollView::ItemAt(int index) const {
  SceneObject* slot = _list ? _list->RowOf(index) : nullptr;
  return slot ? slot->GetComponentInChildren<StarActivityItemInBoard>() : nullptr;
}

}  // namespace activities
