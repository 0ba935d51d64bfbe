/*
 * Builds the gift dialogs, the reward cell, the home gift buttons and the ad-free banner in code
 * from the kit's parts. RegisterGiftTemplates ties a builder to each resource path. A builder
 * creates the nodes first and adds its component last, handing it pointers to the nodes that it
 * will fill. Texts that depend on the offer start empty. The buttons and the banner are not
 * templates: they are built straight into a slot that the caller passes.
 */
#include "store/gifts/gift_templates.h"

#include <string>

#include "engine/rect_transform.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/text.h"
#include "shell/kit/kit.h"
#include "shell/widgets/entrance_cell.h"
#include "shell/widgets/m_button.h"
#include "shell/widgets/strike_through.h"
#include "store/gifts/ad_free_banner.h"
#include "store/gifts/gift_buttons.h"
#include "store/gifts/gift_dialog.h"
#include "store/gifts/gift_revive_dialog.h"
#include "store/gifts/reward_item.h"

namespace store {
namespace {

using engine::SceneObject;
namespace kit = shell::kit;

// Puts the dialogs' common folder before the name, so the registered path and the folder constant
// cannot drift apart.
std::string Path(const char* name) { return std::string(BaseGiftDialog::kFolder) + name; }

// Five cells and their gaps fit the row: the most rewards that an offer holds.
constexpr float kCellWidth = 100, kCellGap = 8;

void BuildRewardItem(SceneObject& root) {
  root.MakeRect().SetSize({kCellWidth, 140});
  // The card is only a background, so it must not catch taps.
  kit::Panel(&root, "Card", kit::Skin::Card, {0, 0, kCellWidth, 140}, kit::kCream)->SetRaycastTarget(false);
  engine::Image* icon = kit::Picture(&root, "Icon", engine::SpritePtr{}, {0, 15, 84, 84});
  engine::Text* value = kit::Label(&root, "Value", "", {0, -50, kCellWidth - 8, 40}, kit::Outlined(28));
  // Icon and text stay blank until RewardItem::Init sets them.
  root.AddComponent<RewardItem>(icon, value);
}

SceneObject* RewardRow(SceneObject* panel, float y) {
  SceneObject* well = &kit::Panel(panel, "Rewards", kit::Skin::Well, {0, y, 560, 190})->Object();
  // Five cells of 100 and four gaps of 8 take 532 of these 540 units; a sixth cell would bring the
  // row to 640.
  SceneObject* row = kit::Node(well, "RewardParent", {0, 0, 540, 150});
  auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>(kCellGap);
  layout->fitWidth = true;
  return row;
}

void BuildGiftDialog(SceneObject& root, kit::Tone banner, kit::Icon picture, bool withOldPrice,
                     const char* captionKey = nullptr) {
  const kit::Frame frame = kit::DialogFrame(root, "", {640, 760}, banner);
  // Value-initialised, so a node that this variant does not build stays null.
  GiftDialog::Nodes nodes{};
  nodes.panel = frame.panel;
  nodes.titleTex = frame.title;
  nodes.closeButton = frame.close;
  kit::Picture(frame.panel, "Picture", picture, {0, 200, 200, 200});
  if (captionKey) kit::Caption(frame.panel, "Caption", captionKey, {0, 115, 540, 44}, {30});
  nodes.rewardParent = RewardRow(frame.panel, 0);
  // The caption and the time hang under one root, so both can be shown or hidden together.
  nodes.timerRoot = kit::Node(frame.panel, "Timer", {0, -130, 400, 50});
  kit::Caption(nodes.timerRoot, "EndsIn", "Gift_EndsIn", {-90, 0, 200, 44}, {26});
  nodes.timerTex = kit::Label(nodes.timerRoot, "Time", "", {100, 0, 180, 44}, {28, kit::kInk});
  // This group, the gold button and the free button are all centred at y -250. They cover one
  // another, so only one of them may be visible for an offer.
  nodes.originalPriceRoot = kit::Node(frame.panel, "OriginalPrice", {0, -250, 560, 120});
  // Placed at the centre of its root, which already carries the -250 offset.
  nodes.originalPriceBuyButton = kit::Button(nodes.originalPriceRoot, "Buy", "", {0, 0, 320, 104});
  nodes.priceTex = kit::TextOf(nodes.originalPriceBuyButton);
  // Without it oldPriceTex is null, and GiftDialog has to allow for that.
  if (withOldPrice) {
    nodes.oldPriceTex = kit::Label(nodes.originalPriceRoot, "OldPrice", "", {230, 30, 160, 40}, {26, kit::kInk});
    // Attached to the label itself, so the line belongs to the old price and goes wherever it
    // goes.
    shell::StrikeThrough::Add(*nodes.oldPriceTex, kit::kInk);
  }
  nodes.goldCoinBuyButton = kit::Button(frame.panel, "GoldBuy", kit::Icon::Coin, "", {0, -250, 320, 104});
  nodes.costGoldCoinTex = kit::TextOf(nodes.goldCoinBuyButton);
  nodes.freeBuyButton = kit::Button(frame.panel, "FreeBuy", "Gift_Free", {0, -250, 320, 104});
  root.AddComponent<GiftDialog>(nodes);
}

// A smaller set of nodes than the gift dialog has: no timer, no old price and a single buy button,
// whose own label shows the price.
void BuildReviveDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "", {640, 720}, kit::Tone::Red);
  GiftReviveDialog::Nodes nodes{};
  nodes.panel = frame.panel;
  nodes.titleTex = frame.title;
  nodes.closeButton = frame.close;
  kit::Picture(frame.panel, "Picture", kit::Icon::Revive, {0, 180, 200, 200});
  kit::Caption(frame.panel, "Content", "Gift_Revive", {0, 50, 540, 50}, {30});
  nodes.rewardParent = RewardRow(frame.panel, -80);
  nodes.buyButton = kit::Button(frame.panel, "Buy", "", {0, -250, 320, 104});
  nodes.priceTex = kit::TextOf(nodes.buyButton);
  root.AddComponent<GiftReviveDialog>(nodes);
}

}  // namespace

void RegisterGiftTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  // kPath is already a full path, so it does not go through Path().
  resources.RegisterTemplate(RewardItem::kPath, BuildRewardItem);
  resources.RegisterTemplate(Path("GiftDialog"), [](SceneObject& root) {
    BuildGiftDialog(root, kit::Tone::Orange, kit::Icon::Gift, true);
  });
  // The same builder as for the ordinary dialog, with a caption and no old price.
  resources.RegisterTemplate(Path("GiftDialogNoAds"), [](SceneObject& root) {
    BuildGiftDialog(root, kit::Tone::Purple, kit::Icon::AdFree, false, "Gift_NoAds");
  });
  resources.RegisterTemplate(Path("GiftReviveDialog"), BuildReviveDialog);
}

void BuildGiftButtons(SceneObject& slot) {
  // One button in each cell of the slot; each takes the slot's gift picture of its place for its face, the festival's
  // when the theme painted it.
  using Cell = shell::EntranceCell;
  const char* pictures[] = {"HighGiftIcon", "LowGiftIcon"};
  std::vector<GiftButton*> buttons;
  for (int i = 0; i < 2; ++i) {
    // The factor 0.5 - i puts the first cell half a height above the slot's centre and the second
    // half a height below, so the two touch without overlapping.
    SceneObject* node = kit::Node(&slot, "GiftButton" + std::to_string(i + 1),
                                  {0, Cell::kHeight * (0.5f - i), Cell::kWidth, Cell::kHeight});
    shell::MButton* entrance = kit::IconButton(node, "Entrance", kit::Icon::Gift, Cell::kButton, kit::Tone::Orange);
    // When the slot has no such picture, the kit's own gift icon stays as the face.
    if (SceneObject* picture = slot.Find(pictures[i])) {
      SceneObject* face = entrance->Object().Find("Icon");
      picture->SetParent(&entrance->Object(), false);
      const engine::RectTransform& from = *face->Rect();
      engine::RectTransform& to = picture->MakeRect();
      // Anchors come first, because the size delta and the anchored position below are measured
      // from them. With all five values copied, the picture covers exactly the icon's place.
      to.SetAnchors(from.AnchorMin(), from.AnchorMax());
      to.SetPivot(from.Pivot());
      to.SetSizeDelta(from.SizeDelta());
      to.SetAnchoredPosition(from.AnchoredPosition());
      // Takes the icon's place among the siblings too, so whatever was drawn over the icon is
      // drawn over the picture.
      picture->SetSiblingIndex(face->SiblingIndex());
      // The icon is hidden, not removed; otherwise both would be drawn.
      face->SetActive(false);
    }
    kit::Panel(node, "Plate", kit::Skin::Plate, Cell::kPlate)->SetRaycastTarget(false);
    engine::Text* timer = kit::Label(node, "Timer", "", Cell::kPlate, kit::Outlined(Cell::kLabelSize));
    // The order of this list is the order on screen: the first entry is the upper button.
    buttons.push_back(node->AddComponent<GiftButton>(entrance, timer));
  }
  slot.AddComponent<GiftButtons>(std::move(buttons));
}

// May be called again for the same slot: the component found on it shows that the banner exists,
// so the nodes are built once and later calls only refresh it.
void ShowAdFreeBanner(SceneObject& slot) {
  AdFreeBanner* banner = slot.GetComponent<AdFreeBanner>();
  if (!banner) {
    SceneObject* panel = &kit::Panel(&slot, "Banner", kit::Skin::Card, {0, 0, 560, 110})->Object();
    kit::Picture(panel, "AdFree", kit::Icon::AdFree, {-220, 0, 90, 90});
    kit::Caption(panel, "Title", "Gift_NoAdsBanner", {-40, 21, 260, 50}, {24, kit::kInk});  // on two lines if need be
    kit::Picture(panel, "Coin", kit::Icon::Coin, {-120, -24, 40, 40});
    engine::Text* gold = kit::Label(panel, "Gold", "0", {-40, -24, 120, 36}, {26, kit::kInk});
    shell::MButton* buy = kit::Button(panel, "Buy", "", {180, 0, 170, 80});
    banner = slot.AddComponent<AdFreeBanner>(gold, kit::TextOf(buy), buy);
  }
  banner->ShowAdsBanner();
}

}  // namespace store
