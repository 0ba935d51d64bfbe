/*
 * Builds the store's screens from kit widgets and registers the builders under prefab paths with
 * the resources service. A builder for an item or a dialog makes its nodes first, collects
 * pointers to them in a Parts struct and adds the component last, handing it the finished struct.
 * The pop-up and the shop tab share one list from BuildList, whose sections and grids are handed
 * to StoreDialog without items; the templates for such items are registered separately. The
 * free-gold row and the fixed packs are built straight into the list.
 */
#include "store/screens/store_templates.h"

#include <string>

#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "shell/kit/kit.h"
#include "shell/widgets/strike_through.h"
#include "store/screens/store_dialog.h"
#include "store/screens/store_free_gold_item.h"
#include "store/screens/store_item.h"
#include "store/screens/store_multiple_coming.h"

namespace store {
namespace {

using engine::SceneObject;
namespace kit = shell::kit;
using kit::Alignment;
using kit::Icon;
using kit::Tone;

// Width of the list's rows. A row of the grids fills it exactly: two cells of 310 and a gap of 20
// make 640.
constexpr float kWidth = 640;
// The fixed items of the template, by store id.
constexpr int kNoAds = 14, kHintPack = 6, kFreezePack = 7;
constexpr const char* kPassRewardsKey = "Store_PassRewards";  // "Every paid reward of the season"

// The icon is a square of three quarters of the slot's width. The number's centre lies 16 above
// the slot's bottom edge: in a slot 130 high that is -65 + 16 = -49. The number starts empty, and
// the returned struct points at nodes that live on under `parent`.
StoreItem::PropInfo AddSlot(SceneObject* parent, const std::string& name, const kit::Place& place, Icon icon) {
  StoreItem::PropInfo info;
  info.obj = kit::Node(parent, name, place);
  info.icon = kit::Picture(info.obj, "Icon", icon, {0, 12, place.width * 0.75f, place.width * 0.75f});
  info.numTex = kit::Label(info.obj, "Num", "", {0, -place.height / 2 + 16, place.width, 34}, kit::Outlined(26));
  return info;
}

// The price button at the right, with the crossed-out price above it.
void AddPrice(SceneObject* card, StoreItem::Parts& parts, const kit::Place& place, bool original) {
  // The button is made without a text of its own; priceTex is the button's label, so a price
  // written there appears on the button.
  parts.buyBtn = kit::Button(card, "Buy", "", place, Tone::Green);
  parts.priceTex = kit::TextOf(parts.buyBtn);
  // The gold and energy cells and the fixed packs stop here, so their originalPriceTex is never
  // assigned.
  if (!original) return;
  // Centred 22 above the button's top edge. For the wide card's button, at y -40 and 80 high, the
  // top edge is at 0, so this node spans 4 to 40 and clears the button by 4.
  SceneObject* was = kit::Node(card, "Original", {place.x, place.y + place.height / 2 + 22, place.width, 36});
  // Outlined, as every text of a card, so that it reads on a card of any tone; the line in the outline's colour.
  parts.originalPriceTex = kit::Label(was, "Price", "", {0, 0, place.width, 36}, kit::Outlined(26));
  shell::StrikeThrough::Add(*parts.originalPriceTex, kit::kNavy);
}

// Badge and text hang under one node, so hiding discountObj hides both. In a circle of 96 the text
// box is about 63 by 44; its diagonal of about 77 is what keeps the corners inside.
void AddDiscount(SceneObject* card, StoreItem::Parts& parts, const kit::Place& place) {
  parts.discountObj = kit::Node(card, "Discount", place);
  kit::Picture(parts.discountObj, "Badge", Icon::Circle, {0, 0, place.width, place.height}, kit::kAlert);
  // Inside the circle with room to spare, so that "100% más" keeps clear of its edge.
  parts.discountValue = kit::Label(parts.discountObj, "Value", "", {0, 0, place.width * 0.66f, place.height * 0.46f},
                                   kit::Outlined(20));
}

// A wide card: name, gold and up to five props left of the price; a gift offer also counts down, and the pass's
// card says under its name that the row is its paid side.
void BuildBigCard(SceneObject& root, Tone tone, bool countdown, int storeIndex, const char* subtitleKey = nullptr) {
  root.MakeRect().SetSizeDelta({kWidth, 300});
  kit::Panel(&root, "Back", kit::Skin::Card, {0, 0, kWidth, 300}, kit::ShadesOf(tone).light);
  StoreItem::Parts parts;
  // With a countdown, the name keeps clear of the clock (a long one shrinks).
  const kit::Place name{0, -36, countdown ? 290.f : 420.f, 52, Alignment::Top};
  parts.nameTx = kit::Label(&root, "Name", "", name, kit::Outlined(34));
  // Only a card with a countdown gets a cdTex; on the pass card and the direct gift it is never
  // assigned.
  if (countdown) {
    kit::Picture(&root, "Clock", Icon::Clock, {-150, -36, 40, 40, Alignment::TopRight});
    parts.cdTex = kit::Label(&root, "Time", "", {-70, -36, 130, 40, Alignment::TopRight}, kit::Outlined(26));
  }
  if (subtitleKey) kit::Caption(&root, "Subtitle", subtitleKey, {0, -84, 420, 34, Alignment::Top}, kit::Outlined(24));
  AddDiscount(&root, parts, {60, -60, 96, 96, Alignment::TopLeft});
  // From the card's left edge to just short of the price button.
  parts.itemsTran = kit::Node(&root, "Items", {-95, -20, 430, 150});
  // The row is 430 wide, from -215 to 215. The coin slot spans -215 to -125; the props, 66 wide at
  // a step of 68, have their centres at -87, -19, 49, 117 and 185. The last ends at 218, which is
  // 123 on the card, short of the price button's left edge at 140. Check both ends when changing a
  // width or the step.
  parts.coinInfo = AddSlot(parts.itemsTran, "Coin", {-170, 0, 90, 130}, Icon::Coins);
  for (int i = 0; i < 5; ++i)
    parts.pInfos.push_back(AddSlot(parts.itemsTran, "Prop" + std::to_string(i), {-87.f + 68.f * i, 0, 66, 110},
                                   Icon::Gift));
  // Made without a sprite and hidden at once, so that nothing shows here until it is given a
  // picture and switched on.
  parts.propsIcon = kit::Picture(&root, "PropsIcon", engine::SpritePtr{}, {-250, 100, 60, 60});
  parts.propsIcon->Object().SetActive(false);
  AddPrice(&root, parts, {220, -40, 160, 80}, true);
  // Added last, because the constructor takes the finished parts. They are moved away, so don't
  // read `parts` after this. A storeIndex of -1 means that the template itself names no store id.
  root.AddComponent<StoreItem>(storeIndex, std::move(parts));
}

// A cell of the gold packs or the energy packs.
void BuildCell(SceneObject& root, Icon icon, bool coins) {
  // The same size as the cells of AddGrid; change the two together, or the card and its cell no
  // longer match.
  root.MakeRect().SetSizeDelta({310, 250});
  kit::Panel(&root, "Back", kit::Skin::Card, {0, 0, 310, 250});
  StoreItem::Parts parts;
  AddDiscount(&root, parts, {44, -44, 80, 80, Alignment::TopLeft});
  StoreItem::PropInfo slot = AddSlot(&root, coins ? "Coin" : "Prop", {0, 50, 150, 140}, icon);
  // A gold cell sets coinInfo and leaves pInfos empty, an energy cell does the opposite. Neither
  // sets itemsTran, since the single slot sits directly on the root.
  if (coins)
    parts.coinInfo = slot;
  else
    parts.pInfos.push_back(slot);
  parts.propsIcon = kit::Picture(&root, "PropsIcon", engine::SpritePtr{}, {-110, 90, 60, 60});
  parts.propsIcon->Object().SetActive(false);
  AddPrice(&root, parts, {0, 50, 220, 76, Alignment::Bottom}, false);
  root.AddComponent<StoreItem>(-1, std::move(parts));
}

// A fixed pack: its name on the left, gold and two props, the ad-removal marks below them, price on the right.
SceneObject* AddPack(SceneObject* parent, const std::string& name, int storeIndex) {
  // A pack is placed in the list right here with its own store id, so it needs no template and no
  // path.
  SceneObject* card = kit::Node(parent, name, {0, 0, kWidth, 200});
  kit::Panel(card, "Back", kit::Skin::Card, {0, 0, kWidth, 200});
  StoreItem::Parts parts;
  parts.nameTx = kit::Label(card, "Name", "", {-225, 0, 170, 110}, {30, kit::kInk});
  AddDiscount(card, parts, {50, -50, 80, 80, Alignment::TopLeft});
  // The parts keep the scene objects rather than the picture and the text, so that the marks can
  // be switched on and off. The hint and freeze packs get them too.
  parts.ads = &kit::Picture(card, "Ads", Icon::AdFree, {-60, -68, 52, 52})->Object();
  parts.adsObj = &kit::Caption(card, "AdsText", "Language2757", {30, -68, 120, 36}, {24, kit::kAlert})->Object();
  // The slots' centres are -100, 0 and 100. The last one ends at 145, exactly where the price
  // button begins (225 - 80), so there is no room for a third prop at this size.
  parts.itemsTran = kit::Node(card, "Items", {0, 0, 300, 100});
  parts.coinInfo = AddSlot(parts.itemsTran, "Coin", {-100, 0, 90, 100}, Icon::Coins);
  for (int i = 0; i < 2; ++i)
    parts.pInfos.push_back(AddSlot(parts.itemsTran, "Prop" + std::to_string(i), {0.f + 100.f * i, 0, 90, 100},
                                   Icon::Gift));
  AddPrice(card, parts, {225, 0, 160, 80}, false);
  card->AddComponent<StoreItem>(storeIndex, std::move(parts));
  return card;
}

// Makes an empty column for items that are put in later. The height of 10 is only a start.
SceneObject* AddSection(SceneObject* content, const std::string& name, float gap = 16) {
  SceneObject* section = kit::Node(content, name, {0, 0, kWidth, 10});
  auto* layout = section->AddComponent<engine::VerticalLayoutGroup>(gap);
  // Lets the height follow the children; otherwise the section would stay 10 high and its items
  // would run over the rows below.
  layout->fitHeight = true;
  return section;
}

// An empty grid of two columns. Three cells, for example, take two rows: 250 + 20 + 250 = 520
// high.
SceneObject* AddGrid(SceneObject* content, const std::string& name) {
  SceneObject* grid = kit::Node(content, name, {0, 0, kWidth, 10});
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>(glm::vec2{310, 250}, 2, glm::vec2{20, 20});
  layout->fitHeight = true;
  return grid;
}

void AddHeading(SceneObject* content, const std::string& name, const std::string& key) {
  kit::Caption(content, name, key, {0, 0, kWidth, 56}, kit::Outlined(34));
}

void AddFreeGold(SceneObject* content) {
  SceneObject* row = kit::Node(content, "FreeGold", {0, 0, kWidth, 130});
  kit::Panel(row, "Back", kit::Skin::Card, {0, 0, kWidth, 130}, kit::ShadesOf(Tone::Orange).light);
  kit::Picture(row, "Coins", Icon::Coins, {-260, 0, 96, 96});
  kit::Caption(row, "Title", "Language2752", {-90, 22, 240, 44}, {30, kit::kInk});
  StoreFreeGoldItem::Parts parts;
  parts.rewardTex = kit::Label(row, "Reward", "", {-90, -24, 200, 40}, kit::Outlined(30));
  parts.button = kit::Button(row, "Button", Icon::Video, "Language2522", {190, 0, 230, 90}, Tone::Orange);
  SceneObject* button = &parts.button->Object();
  parts.buttonImage = button->GetComponent<engine::Image>();
  parts.numTex = kit::Badge(button, "Num", {105, 38, 44, 44});
  // What the button wears while a video can be watched. The names must match those kit::Button
  // gives its children. kit::Badge returns the number's text, so the badge itself is reached
  // through the text's parent.
  parts.readyLook = {button->Find("Icon"), button->Find("Text"), parts.numTex->Object().Parent()};
  // On the grey button in place of its video mark and "Free": the clock and the wait.
  parts.timeLeftRoot = kit::Node(button, "TimeLeft", {0, 0, 230, 90});
  kit::Picture(parts.timeLeftRoot, "Clock", Icon::Clock, {-78, 3, 44, 44});
  parts.timeLeftText = kit::Label(parts.timeLeftRoot, "Time", "", {22, 3, 150, 50}, kit::Outlined(32));
  row->AddComponent<StoreFreeGoldItem>(parts);
}

// The list of both forms, inside `body`.
StoreDialog::Parts BuildList(SceneObject* body, const kit::Place& place) {
  engine::ScrollRect* scroll = kit::ScrollView(body, "Scroll", place);
  SceneObject* content = &scroll->Content()->Object();
  auto* layout = content->AddComponent<engine::VerticalLayoutGroup>(18.f);
  // The content has to grow with its rows, or the scroll view would find nothing to scroll.
  layout->fitHeight = true;
  layout->padding = {0, 0, 16, 24};
  layout->childAlignment = Alignment::Top;
  StoreDialog::Parts parts;
  parts.content = content;
  // The order of the calls from here on is the order of the rows on screen, as the vertical layout
  // stacks the children as they were added.
  parts.giftRoot = AddSection(content, "Gifts");
  parts.battlePassRoot = AddSection(content, "BattlePass");
  parts.directGiftRoot = AddSection(content, "DirectGift");
  AddFreeGold(content);
  AddHeading(content, "GoldHeading", "Language2756");
  parts.directGoldGiftRoot = AddGrid(content, "Gold");
  AddPack(content, "NoAds", kNoAds);
  AddHeading(content, "PropHeading", "Language2755");
  AddPack(content, "HintPack", kHintPack);
  AddPack(content, "FreezePack", kFreezePack);
  parts.directPropRoot = AddGrid(content, "Energy");
  parts.restoreButton = kit::Button(content, "Restore", "Language2753", {0, 0, 360, 90}, Tone::Blue);
  // A child of the body beside the scroll view, so it does not move with the list.
  parts.btns = kit::Node(body, "Btns", {0, 0, 10, 10});
  return parts;
}

void BuildPopDialog(SceneObject& root) {
  // Narrower than the screen, so that the close button stays on it.
  const kit::Frame frame = kit::DialogFrame(root, "Language2750", {690, 1180});
  // Rows of 640 leave 15 on either side of the list. In height the list spans -560 to 480 of a
  // panel that reaches from -590 to 590, which keeps 110 free at the top for the frame's title.
  StoreDialog::Parts parts = BuildList(frame.panel, {0, -40, 670, 1040});
  parts.panel = frame.panel;
  parts.closeButton = frame.close;
  // The flag tells the two forms apart: false for the pop-up, true for the tab, which has neither
  // panel nor closeButton in its parts.
  root.AddComponent<StoreDialog>(std::move(parts), false);
}

void BuildStoreLayer(SceneObject& root) {
  kit::Stretch(root);
  kit::TouchArea(&root, "Background", kit::ShadesOf(Tone::Blue).light);
  SceneObject* body = kit::Cover(root, "Body");
  StoreDialog::Parts parts = BuildList(body, {0, 0, 680, 990});
  // Replaces the fixed size given above: the parent of the list's content now follows the body, so
  // the list fits the tab on screens of other heights.
  kit::Stretch(parts.content->Parent(), {20, 20, 0, 0});
  root.AddComponent<StoreDialog>(std::move(parts), true);
}

void BuildMultipleComing(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language2750", {600, 520}, Tone::Orange);
  kit::Picture(frame.panel, "Coins", Icon::Coins, {0, 60, 180, 180});
  engine::Text* multiple = kit::Caption(frame.panel, "Multiple", "Language2754", {0, -70, 520, 70}, kit::Outlined(40));
  shell::MButton* go = kit::Button(frame.panel, "Go", "Language2759", {0, -180, 320, 100}, Tone::Green);
  auto* popup = root.AddComponent<StoreMultipleComing>(multiple);
  // Both listeners belong to the component, so it has to exist before they are added. The green
  // button leads to the shop, the frame's button merely closes.
  go->onClick.AddListener(popup, &StoreMultipleComing::JumpStore);
  frame.close->onClick.AddListener(popup, &StoreMultipleComing::OnClickClose);
}

}  // namespace

// Registers builders by path; the paths have to equal the strings by which the store asks for its
// templates. Lambdas fix the extra arguments, since a template receives just its root.
void RegisterStoreTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(StoreDialog::kPopPath, BuildPopDialog);
  resources.RegisterTemplate(StoreDialog::kLayerPath, BuildStoreLayer);
  resources.RegisterTemplate(StoreDialog::kDirectGiftItem,
                             [](SceneObject& root) { BuildBigCard(root, Tone::Purple, false, -1); });
  resources.RegisterTemplate(StoreDialog::kDirectGoldItem, [](SceneObject& root) { BuildCell(root, Icon::Coins, true); });
  resources.RegisterTemplate(StoreDialog::kDirectPropItem,
                             [](SceneObject& root) { BuildCell(root, Icon::HeartEndless, false); });
  // The themes' gift-offer slots and pass item; the festival forms wear another colour.
  for (const auto& [suffix, tone] : {std::pair{"", Tone::Blue}, std::pair{"Winter", Tone::Purple}}) {
    // Paths count from 1 and end in the suffix, as in StorePropGift1 and StorePropGift1Winter;
    // cards of one suffix look alike whatever their number. The tone is copied into the lambda,
    // because the list it comes from is gone once the loop ends.
    for (int index = 1; index <= StoreDialog::maxPopGiftNum; ++index)
      resources.RegisterTemplate("Prefabs/UI/Store/StorePropGift" + std::to_string(index) + suffix,
                                 [tone = tone](SceneObject& root) { BuildBigCard(root, tone, true, -1); });
    // The pass card counts nothing down but carries the subtitle.
    resources.RegisterTemplate(
        std::string("Prefabs/UI/Store/StoreBattlePassPropGift") + suffix,
        [tone = tone](SceneObject& root) { BuildBigCard(root, tone, false, -1, kPassRewardsKey); });
  }
  resources.RegisterTemplate(StoreMultipleComing::kPath, BuildMultipleComing);
}

}  // namespace store
