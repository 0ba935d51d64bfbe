/*
 * Builds the node trees of the two booster dialogs and registers them under the paths that their
 * Create methods pass to AddNode. Each builder lays out the controls, collects handles to them in
 * a Parts value and, as its last step, moves that into the dialog component on the root. The
 * dialogs and slots reach their controls through these handles, so a control left out of Parts is
 * drawn but not wired or updated by them. Both dialogs share AddTrackItems and kSlots.
 */
#include "economy/boosters/booster_templates.h"

#include "economy/boosters/booster_box.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/ui/layout_group.h"
#include "shell/kit/kit.h"
#include "shell/language/language_components.h"

namespace economy {
namespace {

using data::PropID;
using engine::SceneObject;
namespace kit = shell::kit;
using kit::Icon;

// The order from left to right in the booster dialog and from top to bottom in the description.
constexpr PropID kSlots[] = {PropID::ExtraTime, PropID::ShoppingCar, PropID::StarDouble};
// Matches the three positions in kMarkerX. A fourth reward row would get no item from
// FillTrackItems, though TrackFill would still count it.
constexpr int kTrackSteps = 3;
constexpr int kRewardsPerStep = 3;

// Props beyond the first two show StarDouble's icon, the same fallback as in BoosterTextsOf.
Icon IconOf(PropID prop) {
  switch (prop) {
    case PropID::ExtraTime:
      return Icon::ExtraTime;
    case PropID::ShoppingCar:
      return Icon::ShoppingCar;
    default:
      return Icon::StarDouble;
  }
}

// A card with the booster's name inside its lower edge, under the picture and the count.
BoosterItem* AddSlot(SceneObject* parent, PropID prop, float x) {
  // Slots stand 190 apart, so a width of 170 leaves gaps of 20.
  constexpr float kWidth = 170, kHeight = 230;
  engine::Image* card = kit::Panel(parent, "Booster" + data::ToString(prop), kit::Skin::Card, {x, 0, kWidth, kHeight});
  BoosterItem::Parts parts;
  parts.selectedButton = kit::AsButton(card);
  // Lock and Unlock are siblings, so that BoosterItem::OnCreated can show one and hide the other.
  // The name and the New badge hang on the card itself, outside both.
  parts.lockRoot = kit::Node(card, "Lock", {0, 20, kWidth, kHeight});
  kit::Picture(parts.lockRoot.Get(), "Icon", Icon::Lock, {0, 20, 90, 90});
  parts.lockText = kit::Label(parts.lockRoot.Get(), "Text", "", {0, -55, 150, 44});
  parts.unlockRoot = kit::Node(card, "Unlock", {0, 0, kWidth, kHeight});
  SceneObject* unlock = parts.unlockRoot.Get();
  parts.useObject = &kit::Panel(unlock, "Using", kit::Skin::Rounded, {0, 0, kWidth, kHeight},
                                kit::kGold.WithAlpha(0.45f))->Object();
  kit::Picture(unlock, "Icon", IconOf(prop), {0, 30, 120, 120});
  // Tick, count and plus share the spot at (55, -45); SetSelected and ShowCount decide which of
  // them show.
  parts.isUsingImage = &kit::Picture(unlock, "IsUsing", Icon::Tick, {55, -45, 60, 60})->Object();
  parts.boosterCountText = kit::Badge(unlock, "Count", {55, -45, 56, 56}, kit::Tone::Blue);
  // Badge returns the text inside it, so the parent is taken in order to hide the whole badge and
  // not just the number.
  parts.textObject = parts.boosterCountText->Object().Parent();
  parts.addObject = &kit::Picture(unlock, "Add", Icon::Plus, {55, -45, 56, 56}, kit::kGold)->Object();
  kit::Caption(card, "Name", BoosterTextsOf(prop).name, {0, -94, kWidth - 16, 30}, kit::Outlined(24));
  engine::Text* marker = kit::Badge(card, "New", {-55, 95, 90, 44}, kit::Tone::Red);
  marker->Object().AddComponent<shell::LanguageText>("Language2501");
  parts.guidRoot = marker->Object().Parent();
  return card->Object().AddComponent<BoosterItem>(prop, std::move(parts));
}

// A step's booster: its picture over its count, large enough to read with three in a step.
RewardItem* AddStepReward(SceneObject* row, const std::string& name) {
  SceneObject* cell = kit::Node(row, name, {0, 0, 56, 100});
  engine::Image* icon = kit::Picture(cell, "Icon", engine::SpritePtr{}, {0, 18, 54, 54});
  engine::Text* value = kit::Label(cell, "Value", "", {0, -30, 56, 34}, kit::Outlined(26));
  return cell->AddComponent<RewardItem>(icon, value);
}

std::vector<engine::Handle<BoosterVictoryItem>> AddTrackItems(SceneObject* parent, float y) {
  std::vector<engine::Handle<BoosterVictoryItem>> items;
  for (int i = 0; i < kTrackSteps; ++i) {
    // The centres fall at x = -190, 0 and 190; a width of 180 leaves 10 between steps.
    SceneObject* step = kit::Node(parent, "Step" + std::to_string(i + 1), {-190.f + 190.f * i, y, 180, 120});
    kit::Panel(step, "Back", kit::Skin::Well, {0, 0, 180, 120});
    // Behind the step's boosters, which stand centred in it.
    SceneObject* mark = &kit::Picture(step, "Reached", Icon::Glow, {0, 0, 190, 130}, kit::kGold)->Object();
    SceneObject* row = kit::Node(step, "Rewards", {0, 0, 180, 100});
    row->AddComponent<engine::HorizontalLayoutGroup>(2.f);
    std::vector<engine::Handle<RewardItem>> rewards;
    for (int r = 0; r < kRewardsPerStep; ++r) rewards.emplace_back(AddStepReward(row, "Reward" + std::to_string(r)));
    // Steps are numbered from 1 to match CurrentStep, where 0 means that none is reached.
    items.emplace_back(step->AddComponent<BoosterVictoryItem>(i + 1, std::move(rewards), mark));
  }
  return items;
}

void BuildBoosterBox(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language29", {640, 860});
  BoosterBox::Parts parts;
  // OnCreated replaces the frame's title with LevelTitle, which formats the same key with the
  // level number.
  parts.titleText = frame.title;
  parts.closeButton = frame.close;
  SceneObject* panel = frame.panel;
  // All of the track's controls hang under this node, so OnCreated can hide them together while
  // the track is locked.
  parts.victoryRoot = kit::Node(panel, "Victory", {0, 190, 600, 320});
  SceneObject* victory = parts.victoryRoot.Get();
  kit::Caption(victory, "Title", "Language2506", {0, 120, 520, 50}, {30});
  parts.descriptionButton = kit::IconButton(victory, "Description", Icon::Question, {260, 120, 60, 60});
  parts.progressImage = kit::ProgressBar(victory, "Progress", {0, 60, 500, 30});
  // The x here is only a start: ShowTrack moves the arrow to the reached step and keeps its y of
  // 95.
  parts.selectedObject = &kit::Picture(victory, "Selected", Icon::Arrow, {0, 95, 40, 40}, kit::kGold)->Object();
  parts.victoryItems = AddTrackItems(victory, -50);
  kit::Caption(panel, "Choose", "Language2502", {0, -20, 560, 50}, {30});
  SceneObject* slots = kit::Node(panel, "Boosters", {0, -158, 600, 230});
  for (int i = 0; i < 3; ++i) parts.boosterItems.emplace_back(AddSlot(slots, kSlots[i], -190.f + 190.f * i));
  parts.playButton = kit::Button(panel, "Play", "Language2503", {0, -346, 320, 104});
  root.AddComponent<BoosterBox>(panel, std::move(parts));
}

void BuildDescriptionBox(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language29", {640, 800}, kit::Tone::Purple);
  BoosterDescriptionBox::Parts parts;
  parts.titleText = frame.title;
  parts.closeButton = frame.close;
  kit::Caption(frame.panel, "Tip", "Language2507", {0, 230, 560, 110}, {30});
  parts.victoryItems = AddTrackItems(frame.panel, 90);
  for (int i = 0; i < 3; ++i) {
    const PropID prop = kSlots[i];
    // Rows sit at y = -40, -110 and -180; 70 apart with a height of 64 leaves 6 between them.
    SceneObject* row = kit::Node(frame.panel, "About" + data::ToString(prop), {0, -40.f - 70.f * i, 560, 64});
    kit::Picture(row, "Icon", IconOf(prop), {-245, 0, 60, 60});
    kit::Caption(row, "Name", BoosterTextsOf(prop).name, {35, 15, 470, 32}, kit::Outlined(26));
    // Empty until OnStarted, which uses the paired prop to find both the text key and the amount.
    parts.descriptions.emplace_back(prop, kit::Label(row, "Description", "", {35, -16, 470, 30}, {22}));
  }
  // This button and the frame's close button both run ClickClose, so either one leads on to the
  // booster dialog when OpenBoosterBox is set.
  parts.playButton = kit::Button(frame.panel, "Play", "Language2508", {0, -300, 320, 104});
  root.AddComponent<BoosterDescriptionBox>(frame.panel, std::move(parts));
}

}  // namespace

// Has to run before either dialog is first created.
void RegisterBoosterTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(BoosterBox::kPath, BuildBoosterBox);
  resources.RegisterTemplate(BoosterDescriptionBox::kPath, BuildDescriptionBox);
}

}  // namespace economy
