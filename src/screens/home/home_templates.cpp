#include "screens/home/home_templates.h"

#include <iterator>

#include "engine/rect_transform.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/tween/tweens.h"
#include "engine/ui/backdrop.h"
#include "screens/home/poster_show.h"
#include "screens/home/scene_main.h"
#include "screens/home/scene_main_bottom.h"
#include "screens/home/scene_main_content.h"
#include "screens/home/scene_main_top.h"
#include "screens/home/update_sum_star.h"
#include "shell/boot/title_art.h"
#include "shell/kit/kit.h"
#include "shell/language/language_extend.h"
#include "shell/widgets/entrance_cell.h"
#include "shell/widgets/log_event_button_click.h"

namespace screens {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using kit::Icon;
using kit::Tone;
using shell::EntranceCell;

constexpr float kTopHeight = 130, kBottomHeight = 150;
constexpr float kTitleScale = 0.7f, kTitleFromTop = 195;
constexpr float kShowcaseScale = 0.92f;
constexpr auto kTop = kit::Alignment::Top, kBottom = kit::Alignment::Bottom;

// Moves a node of a built counter to its place on the counter's plate, from the plate's middle.
void PlaceOnPlate(SceneObject& node, const kit::Place& place) {
  engine::RectTransform& rect = node.MakeRect();
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.SetSizeDelta({place.width, place.height});
  rect.SetAnchoredPosition({place.x, place.y});
}

// The top bar, left to right: energy, gold with the store's plus at its end, stars, settings. The gold's and the
// stars' counts have room for nine digits at a readable size; the energy's count never passes its cap of two.
constexpr kit::Place kEnergyPlate{-248, 1, 184, 56}, kGoldPlate{-32, 1, 204, 56}, kStarsPlate{193, 1, 170, 56};
constexpr kit::Place kGoldCount{8, 1, 112, 45}, kStarsCount{25, 1, 112, 45};
constexpr kit::Place kStorePlus{60, 1, 52, 52}, kSettings{320, 1, 76, 76};

// The count, the time to the next energy (or its state) and the plus, side by side on the plate.
economy::UpdateEnergy* AddEnergyCounter(SceneObject* top) {
  engine::Text* count = kit::Counter(top, "Energy", Icon::Heart, kEnergyPlate);
  SceneObject* plate = count->Object().Parent();
  PlaceOnPlate(count->Object(), {-23, 1, 34, 44});
  economy::UpdateEnergy::Parts parts;
  parts.ttNum = count;
  parts.ttTime = kit::Label(plate, "Time", "", {25, 0, 56, 32}, kit::Outlined(22));
  parts.infiniteIconObj = &kit::Picture(plate, "Infinite", Icon::HeartEndless, {-23, 0, 40, 40})->Object();
  parts.mButton = kit::IconButton(plate, "Add", Icon::Plus, {73, 0, 40, 40}, Tone::Green);
  return plate->AddComponent<economy::UpdateEnergy>(std::move(parts));
}

economy::GoldControl* AddGoldCounter(SceneObject* top) {
  engine::Text* count = kit::Counter(top, "Gold", Icon::Coin, kGoldPlate);
  SceneObject* plate = count->Object().Parent();
  // Clear of the store's plus at the plate's end.
  PlaceOnPlate(count->Object(), kGoldCount);
  SceneObject* icon = plate->Find("Icon");
  const float iconX = icon->Rect()->AnchoredPosition().x - kGoldPlate.width / 2;
  SceneObject* effect = &kit::Picture(plate, "AddEffect", Icon::Sparkle, {iconX, 0, 80, 80}, kit::kGold)->Object();
  effect->SetActive(false);
  return plate->AddComponent<economy::GoldControl>(count, effect, icon);
}

SceneObject* BuildTop(SceneObject& root, SceneMain::Parts& main) {
  // Each bar rests at anchored y 0, where it comes back to after moving away.
  SceneObject* top = kit::Node(root, "Top", {0, 0, 720, kTopHeight, kTop});
  top->Rect()->SetPivot({0.5f, 1});
  SceneMainTop::Parts parts;
  parts.pEnergy = AddEnergyCounter(top);
  parts.pPropGold = AddGoldCounter(top);
  // Between the store's plus at the gold's end and the settings, clear of both.
  parts.allStarCount = kit::Counter(top, "Stars", Icon::Star, kStarsPlate);
  PlaceOnPlate(parts.allStarCount->Object(), kStarsCount);
  main.energyIcon = parts.pEnergy->Object().Find("Icon");
  main.goldIcon = parts.pPropGold->Object().Find("Icon");
  main.starIcon = parts.allStarCount->Object().Parent()->Find("Icon");
  main.starBG = parts.allStarCount->Object().Parent();
  auto* control = top->AddComponent<SceneMainTop>(std::move(parts));
  kit::IconButton(top, "Settings", Icon::Gear, kSettings)
      ->onClick.AddListener(control, &SceneMainTop::ClickSettings);
  kit::IconButton(top, "Store", Icon::Plus, kStorePlus, Tone::Green)
      ->onClick.AddListener(control, &SceneMainTop::OnStoreButtonClick);
  return top;
}

SceneObject* BuildBottom(SceneObject& root, SceneObject& content) {
  SceneObject* bottom = kit::Node(root, "Bottom", {0, 0, 720, kBottomHeight, kBottom});
  bottom->Rect()->SetPivot({0.5f, 0});
  kit::Panel(bottom, "Bar", kit::Skin::Plate, {0, -10, 700, 130});
  SceneMainBottom::Parts parts;
  parts.tfContent = &content;
  parts.imgArrow = &kit::Picture(bottom, "Arrow", Icon::Circle, {0, -62, 26, 12}, kit::kGold)->Object();
  struct Tab {
    const char* name;
    Icon icon;
    const char* path;
    int tag;
    engine::Handle<shell::MButton> SceneMainBottom::Parts::*field;
  };
  const Tab tabs[] = {
      {"Shop", Icon::Coins, SceneMainBottom::kShopTab, 1, &SceneMainBottom::Parts::btnShop},
      {"HomeTab", Icon::Home, SceneMainBottom::kHomeTab, 2, &SceneMainBottom::Parts::homeBtn},
      {"Team", Icon::Team, SceneMainBottom::kTeamTab, 3, &SceneMainBottom::Parts::laborUnionButton},
      {"GetEnergy", Icon::Heart, SceneMainBottom::kEnergyTab, 4, &SceneMainBottom::Parts::btnGetEnergy},
      {"Ranking", Icon::Podium, SceneMainBottom::kRankingTab, 5, &SceneMainBottom::Parts::rankingButton}};
  std::vector<shell::MButton*> buttons;
  for (const Tab& tab : tabs) {
    shell::MButton* button = kit::IconButton(bottom, tab.name, tab.icon, {-405 + 115.f * tab.tag, 0, 104, 104});
    button->sMsg = tab.path;
    button->nTag = tab.tag;
    parts.*tab.field = button;
    buttons.push_back(button);
  }
  parts.favoritesRedPoint = kit::Badge(bottom, "RedPoint", {-320, 40, 28, 28})->Object().Parent();
  parts.favoritesRedPoint->SetActive(false);
  auto* bar = bottom->AddComponent<SceneMainBottom>(std::move(parts));
  for (shell::MButton* button : buttons) button->onClick.AddListener(bar, &SceneMainBottom::ClickBtn);
  HideTabsWithoutContent(buttons);
  kit::IconButton(bottom, "Setting", Icon::Gear, {290, 0, 84, 84}, Tone::Purple)
      ->onClick.AddListener(bar, &SceneMainBottom::ClickBtnSetting);
  return bottom;
}

void BuildMainScene(SceneObject& root) {
  kit::Stretch(root);
  shell::AddTitleArt(root);
  SceneMain::Parts parts;
  // Over the painted sky, under the goods.
  parts.background = kit::Picture(root, "Background", engine::SpritePtr(), {});
  kit::Stretch(parts.background);
  // Stretched to the screen's shape: on a taller screen a fitted picture would leave bands of the sky.
  parts.background->SetPreserveAspect(false);
  parts.background->SetRaycastTarget(false);
  parts.background->Object().AddComponent<engine::Backdrop>();
  parts.background->Object().SetSiblingIndex(root.Find("Sky")->SiblingIndex() + 1);
  SceneObject* content = kit::Cover(root, "Content", {0, 0, kTopHeight, kBottomHeight});
  // The name stands smaller under the top bar, to leave the poster room above the goods at every height.
  SceneObject* title = root.Find("Title");
  parts.title = title;
  title->GetTransform().SetLocalScale(glm::vec3(kTitleScale));
  title->Rect()->SetAnchors({0.5f, 1}, {0.5f, 1});
  shell::TransformExtend::SetAnchorPos(title, 0, -kTitleFromTop);
  // The shelf leaves the entrances' columns free beside it.
  root.Find("Showcase")->GetTransform().SetLocalScale(glm::vec3(kShowcaseScale));
  parts.tfTop = BuildTop(root, parts);
  parts.tfBottom = BuildBottom(root, *content);
  root.AddComponent<SceneMain>(std::move(parts));
}

// The entrances stand in two columns beside the shelf, each in its cell of a column, from the top down.
struct Spot {
  HomeSlot slot;
  bool right;
  int row, rows = 1;
};
constexpr Spot kSpots[] = {
    {HomeSlot::PigBank, false, 0},         {HomeSlot::Victories, false, 1},     {HomeSlot::RoadToRiches, false, 2},
    {HomeSlot::EndlessTreasure, false, 3}, {HomeSlot::GoldBlock, false, 4},     {HomeSlot::WinningStreak, false, 5},
    {HomeSlot::BattlePass, true, 0},       {HomeSlot::StarLeague, true, 1},     {HomeSlot::GiftCombination, true, 2},
    {HomeSlot::GiftButtons, true, 3, 2},   {HomeSlot::LevelTurntable, true, 5}, {HomeSlot::StarChest, true, 6},
};
static_assert(std::size(kSpots) == static_cast<std::size_t>(HomeSlot::Count));
constexpr float kColumnMargin = 4;

kit::Place SlotPlace(HomeSlot slot) {
  for (const Spot& spot : kSpots) {
    if (spot.slot != slot) continue;
    const float x = kColumnMargin + EntranceCell::kWidth / 2;
    const float height = EntranceCell::kHeight * static_cast<float>(spot.rows);
    const float y = -(kColumnMargin + EntranceCell::kHeight * static_cast<float>(spot.row) + height / 2);
    return {spot.right ? -x : x, y, EntranceCell::kWidth, height,
            spot.right ? kit::Alignment::TopRight : kit::Alignment::TopLeft};
  }
  return {};
}

constexpr const char* kSlotNames[] = {"PigBank",     "Victories",  "RoadToRiches",    "EndlessTreasure",
                                      "GoldBlock",   "WinningStreak", "StarLeague",   "BattlePass",
                                      "GiftButtons", "GiftCombination", "LevelTurntable",  "StarChest"};

void BuildHomeContent(SceneObject& root) {
  kit::Stretch(root);
  SceneMainContent::Parts parts;
  SceneObject* panel = kit::Cover(root, "TopBottom");
  parts.trfTopBottom = panel;
  for (std::size_t i = 0; i < parts.slots.size(); ++i)
    parts.slots[i] = kit::Node(panel, kSlotNames[i], SlotPlace(static_cast<HomeSlot>(i)));
  // The festival's pass figure stands over the pass entrance's button.
  SceneObject* pass = parts.slots[static_cast<std::size_t>(HomeSlot::BattlePass)].Get();
  parts.battlepassRoot = kit::Node(pass, "BattlePassRoot", EntranceCell::kButton);
  // The gift buttons' pictures: the gift buttons take them for their faces.
  SceneObject* gifts = parts.slots[static_cast<std::size_t>(HomeSlot::GiftButtons)].Get();
  parts.highGiftIcon = kit::Picture(gifts, "HighGiftIcon", Icon::Gift, EntranceCell::kButton);
  parts.lowGiftIcon = kit::Picture(gifts, "LowGiftIcon", Icon::GiftBag, EntranceCell::kButton);

  // The bag's stars, a poster and the no-ads offer above the level button.
  engine::Text* bagStars = kit::Counter(root, "BagStars", Icon::Star, {-268, 80, 150, 56, kBottom});
  bagStars->Object().Parent()->AddComponent<UpdateSumStar>(bagStars);
  SceneObject* poster = kit::Node(root, "Poster", {0, -170, 420, 96, kTop});
  kit::Node(poster, "Placeholder");
  poster->AddComponent<PosterShow>(std::vector<int>{1, 2, 3});
  auto* ads = kit::IconButton(root, "NoAds", Icon::AdFree, {290, 80, 96, 96, kBottom}, Tone::Orange);
  parts.adsBtnObj = &ads->Object();

  // The holder breathes, which leaves the button's own scale to its press animation.
  SceneObject* holder = kit::Node(root, "Start", {0, 80, 380, 130, kBottom});
  engine::tween::Scale(holder, 1.05f, 0.9).SetEase(engine::Ease::InOutSine).SetLoops(-1, engine::LoopType::Yoyo);
  auto* start = kit::Button(holder, "LevelButton", "", {0, 0, 380, 130});
  auto* resume = kit::Button(holder, "ContinueButton", "", {0, 0, 380, 130}, Tone::Orange);
  resume->Object().SetActive(false);
  for (auto* button : {start, resume}) {
    button->Object().AddComponent<shell::LogEventButtonClick>(shell::LogEventButtonClick::kButtonClick, "HomeLevel");
  }
  parts.startButton = &start->Object();
  parts.continueButton = &resume->Object();
  parts.ttLevel = kit::TextOf(start);
  parts.continueLevel = kit::TextOf(resume);
  engine::Text* hard = kit::Badge(holder, "HardTip", {150, 62, 170, 48}, Tone::Red);
  shell::LanguageExtend::SetLKey(hard, "Language2200");
  parts.hardTipObject = hard->Object().Parent();
  // On the level button's corner, part of the button.
  parts.boosterVictory = kit::Node(start, "WinStreakBadge", {-175, 55, 80, 80});

  auto* content = root.AddComponent<SceneMainContent>(std::move(parts));
  for (shell::MButton* button : {start, resume}) button->onClick.AddListener(content, &SceneMainContent::StartGame);
  ads->onClick.AddListener(content, &SceneMainContent::ClickBtnAds);
}

}  // namespace

void RegisterHomeTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(SceneMain::kPath, BuildMainScene);
  resources.RegisterTemplate(SceneMainBottom::kHomeTab, BuildHomeContent);
}

}  // namespace screens
