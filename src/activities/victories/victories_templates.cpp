/*
 * Builds the activity's screens in code instead of loading them from assets. Each Build function
 * puts pictures, labels and buttons under a root object and adds the controlling component last,
 * because its constructor takes pointers to the finished parts. RegisterVictoriesTemplates ties
 * the builders to prefab paths, so the dialogs and the banner are made through the resources
 * service. The entrance has no path and is built straight into the slot it is given. Labels that
 * start out empty are handed to the components to fill.
 */
#include "activities/common/place_widget.h"
#include "activities/victories/victories_screens.h"
#include "engine/animation/skeleton_figure.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "shell/kit/kit.h"
#include "shell/widgets/entrance_cell.h"
#include "shell/widgets/transform_extend.h"

namespace activities {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using kit::Icon;
using kit::Tone;

// These paths are lookup keys: they must match the strings that callers ask the resources service
// for.
constexpr const char* kDialog = "Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityDialog";
constexpr const char* kWinterDialog = "Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityDialogWinter";
constexpr const char* kNotice = "Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityStartNoticeDialog";
constexpr const char* kHelp = "Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityHelpDialog";
constexpr const char* kBanner = "Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityBanner";
// The track, the bar and the rail all take their width from this value, so they change together.
constexpr float kTrackWidth = 520;
constexpr glm::vec2 kChestSize{80, 110};

// The chest's figure: a closed chest, dim while locked and glowing once ready, and an opened one with a tick.
engine::SkeletonFigure* ChestFigure(SceneObject* item) {
  using engine::Animated;
  using engine::AnimationClip;
  // The parts are centred on this node, so moving or resizing it shifts the whole figure and
  // leaves the offsets below as they are.
  SceneObject* node = kit::Node(item, "Figure", {0, 12, 72, 72});
  auto* figure = node->AddComponent<engine::SkeletonFigure>();
  figure->AddPart("Glow", kit::SpriteOf(Icon::Glow), {104, 104})->SetColor(kit::ShadesOf(Tone::Orange).base);
  figure->AddPart("Closed", kit::SpriteOf(Icon::Chest), {72, 72});
  figure->AddPart("Open", kit::SpriteOf(Icon::ChestOpen), {72, 72});
  figure->AddPart("Tick", kit::SpriteOf(Icon::Tick), {32, 32}, {26, -24});
  // Until a clip plays only the closed chest shows, which is the same set of pictures as in the
  // idle pose.
  for (const char* part : {"Glow", "Open", "Tick"}) node->Find(part)->SetActive(false);
  // Each pose says which pictures it shows.
  const auto pose = [](const char* name, float length, bool glow, bool closed) {
    // Each clip keys the Active state of all four parts, so a change of pose leaves no picture
    // over from the one before. Open and Tick take the opposite of closed, so a closed and an
    // opened chest never show together.
    AnimationClip clip(name, length);
    // The element type is deduced from the first entry alone, which is why only that one spells
    // out std::pair.
    for (const auto& [part, shown] : {std::pair{"Glow", glow}, {"Closed", closed}, {"Open", !closed}, {"Tick", !closed}})
      clip.Animate(part, Animated::Active, {{0, shown ? 1.f : 0.f}});
    return clip;
  };
  // Locked chest: no glow, and the closed picture dimmed to 0.55 alpha.
  figure->AddAnimation(pose("idle", 1, false, true).Animate("Closed", Animated::Alpha, {{0, 0.55f}}));
  // Ready chest: it rocks 6 degrees each way during the first 0.6 seconds, then rests while the
  // glow finishes its 1.2 second pulse. Both tracks end on the value they began with, so a repeat
  // does not jump.
  figure->AddAnimation(pose("close-idle", 1.2f, true, true)
                           .Animate("Closed", Animated::RotationZ, {{0, 0}, {0.15f, 6}, {0.45f, -6}, {0.6f, 0}})
                           .Animate("Glow", Animated::Scale, {{0, 0.85f}, {0.6f, 1.1f}, {1.2f, 0.85f}}));
  figure->AddAnimation(pose("open-idle", 1, false, false));
  return figure;
}

// The number only names the object, from Chest1 upwards. Every chest is built at x 0 of the track;
// nothing here spreads them out.
VictoriesActivityRewardItem* BuildChest(SceneObject* track, int number) {
  SceneObject* item = kit::Node(track, "Chest" + std::to_string(number), {0, 20, kChestSize.x, kChestSize.y});
  VictoriesActivityRewardItem::Parts chest;
  // Two looks for one background. The picture starts with the first, and both go to the component
  // so that it can swap them.
  chest.backgrounds = {kit::SpriteOf(kit::Skin::Well), kit::SpriteOf(kit::Skin::Card)};
  chest.background = kit::Picture(item, "Bg", chest.backgrounds[0], {0, 0, kChestSize.x, kChestSize.y});
  chest.figure = ChestFigure(item);
  // On the button, which then owns it.
  chest.condition =
      kit::Label(chest.background.Get(), "Condition", "", {0, -40, kChestSize.x - 4, 28}, kit::Outlined(22));
  chest.button = kit::AsButton(chest.background.Get());
  // The parts are moved into the component, so chest must not be read after this.
  return item->AddComponent<VictoriesActivityRewardItem>(std::move(chest));
}

// Serves both the plain and the winter path, so a change to the layout shows in both. No click
// listeners are added here: the buttons, the frame's close button included, go to the component
// inside parts.
void BuildDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language343", {640, 760}, Tone::Purple);
  VictoriesActivityDialog::Parts parts;
  parts.description = kit::Caption(frame.panel, "Desc", "Language283", {0, 230, 560, 90}, {28});
  engine::Image* clock = kit::Picture(frame.panel, "Clock", Icon::Clock, {-100, 160, 48, 48});
  // The label is a child of the clock, so its offset of 140 counts from the clock and not from the
  // panel.
  parts.countdown = kit::Label(&clock->Object(), "Time", "", {140, 0, 200, 48}, kit::Outlined(30));
  SceneObject* track = kit::Node(frame.panel, "Track", {0, 20, kTrackWidth, 200});
  // The rail below comes to 520 + 80 = 600, which still fits the panel's 640.
  parts.track = track;
  // The rail reaches half a chest past the bar's ends, so that the chests at either end stay over it.
  kit::Panel(track, "Rail", kit::Skin::Plate, {0, -60, kTrackWidth + kChestSize.x, 44});
  parts.bar = kit::ProgressBar(track, "Bar", {0, -60, kTrackWidth, 28}, Tone::Purple);
  // The order matters: items[0] is Chest1, items[1] is Chest2 and so on.
  for (int i = 0; i < kVictoriesChestItems; ++i) parts.items.emplace_back(BuildChest(track, i + 1));
  SceneObject* best = kit::Node(track, "Best", {0, -100, 110, 36});
  parts.best = best;
  parts.bestText = kit::Label(best, "Text", "", {0, 0, 110, 36}, kit::Outlined(24, kit::kGold));
  SceneObject* energy = kit::Node(frame.panel, "Energy", {0, -170, 200, 50});
  parts.energy = energy;
  kit::Picture(energy, "Icon", Icon::HeartEndless, {-50, 0, 50, 50});
  parts.energyText = kit::Label(energy, "Text", "", {30, 0, 110, 50}, kit::Outlined(28));
  parts.main = kit::Button(frame.panel, "Main", "Language276", {0, -270, 320, 104});
  parts.help = kit::IconButton(frame.panel, "Help", Icon::Question, {-250, 300, 64, 64});
  parts.share = kit::IconButton(frame.panel, "Share", Icon::Arrow, {250, -270, 80, 80});
  parts.close = frame.close;
  root.AddComponent<VictoriesActivityDialog>(std::move(parts));
}

void BuildNotice(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language343", {600, 480}, Tone::Purple);
  kit::Caption(frame.panel, "Desc", "Language344", {0, 60, 520, 120}, {28});
  engine::Text* hours = kit::Label(frame.panel, "Hours", "", {0, -60, 400, 60}, kit::Outlined(40, kit::kGold));
  // The component has to exist before the listeners below, which are bound to it. The hours label
  // is still empty when it is passed in.
  auto* notice = root.AddComponent<VictoriesActivityStartNoticeDialog>(hours);
  frame.close->onClick.AddListener(notice, &VictoriesActivityStartNoticeDialog::ClickClose);
  // The confirm button does the same as the frame's close button.
  kit::Button(frame.panel, "Ok", "Language345", {0, -160, 280, 96})
      ->onClick.AddListener(notice, &VictoriesActivityStartNoticeDialog::ClickClose);
}

void BuildHelp(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language343", {600, 520}, Tone::Purple);
  kit::Caption(frame.panel, "Rules", "Language346", {0, 0, 520, 320}, {28});
  auto* help = root.AddComponent<VictoriesActivityHelpDialog>(frame.panel);
  // The lambda copies the pointer, since the local variable is gone by the time of a click.
  frame.close->onClick.AddListener(help, [help] { help->_Close(); });
}

void BuildBanner(SceneObject& root) {
  // The banner has no dialog frame; its root is stretched and the pieces sit on it directly.
  kit::Stretch(root);
  kit::Panel(root, "Bg", kit::Skin::Card, {0, 0, 520, 100}, kit::ShadesOf(Tone::Purple).light);
  kit::Picture(root, "Icon", Icon::Trophy, {-200, 0, 80, 80});
  kit::Caption(root, "Desc", "Language347", {-30, 0, 250, 90}, {24});
  shell::MButton* go = kit::Button(root, "Go", "Language348", {170, 0, 150, 76}, Tone::Purple);
  root.AddComponent<VictoriesActivityBanner>(go);
}

}  // namespace

// Uses the same path under which BuildBanner is registered, so the two must stay in step.
VictoriesActivityBanner* PlaceVictoriesBanner(SceneObject& slot) {
  return PlaceWidgetOnce<VictoriesActivityBanner>(slot, kBanner);
}

VictoriesActivityEntrance* BuildVictoriesEntrance(SceneObject& slot) {
  using Cell = shell::EntranceCell;
  shell::MButton* button = kit::IconButton(slot, "Button", Icon::Crown, Cell::kButton, Tone::Purple);
  // Hangs on the button, so it moves and hides together with it.
  SceneObject* preStart = kit::Node(&button->Object(), "PreStart", Cell::kCorner);
  kit::Picture(preStart, "Icon", Icon::Clock, {0, 0, Cell::kCorner.width, Cell::kCorner.height});
  engine::Image* plate = kit::Picture(slot, "Time", kit::SpriteOf(kit::Skin::Plate), Cell::kPlate);
  engine::Text* time =
      kit::Label(plate, "Text", "", {0, 0, Cell::kPlate.width, Cell::kPlate.height}, kit::Outlined(Cell::kLabelSize));
  // Added last, because the component takes all three finished pieces.
  return slot.AddComponent<VictoriesActivityEntrance>(preStart, time, button);
}

void RegisterVictoriesTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(kDialog, BuildDialog);
  // The winter path shares the builder of the plain dialog, so a request for either gets the same
  // layout.
  resources.RegisterTemplate(kWinterDialog, BuildDialog);
  resources.RegisterTemplate(kNotice, BuildNotice);
  resources.RegisterTemplate(kHelp, BuildHelp);
  resources.RegisterTemplate(kBanner, BuildBanner);
}

}  // namespace activities
