/*
 * Builds the road widget, its dialog and the home entrance in code, and registers the first two as
 * templates. Both the dialog and the level-end slots get their road through PlaceRoadWidget, so
 * they share one layout and one set of behaviour. Registration must come before the first
 * placement, which looks the widget up by kRoadWidget.
 */
#include <algorithm>

#include "activities/common/place_widget.h"
#include "activities/road_to_riches/road_to_riches_manager.h"
#include "activities/road_to_riches/road_to_riches_screens.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "shell/kit/kit.h"
#include "shell/widgets/entrance_cell.h"

namespace activities {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using kit::Icon;

constexpr const char* kRoadWidget = "Prefabs/UI/RoadToRiches/RoadProgress";
constexpr int kMostItems = 10;

// 520 by 100: the steps over the bar, the chest at its end.
void BuildRoad(SceneObject& root) {
  kit::Stretch(root);
  RoadToRichesProgress::Parts parts;
  parts.bar = kit::ProgressBar(root, "Bar", {-50, -22, 400, 26});
  parts.bar->SetFillMethod(engine::FillMethod::Horizontal);
  // Read when the widget is built, not when the template is registered, so the loaded config
  // decides the count. An interval of 0 or less still gives one item, which keeps the pitch
  // division valid.
  const int count = std::clamp(RoadToRichesManager::Instance().RewardInterval(), 1, kMostItems);
  SceneObject* steps = kit::Node(root, "Items", {-50, 18, 400, 50});
  const float pitch = 400.f / count;
  for (int i = 0; i < count; ++i) {
    // Items are centred in equal shares of the 400-wide row: five items give a pitch of 80 and
    // centres at -160, -80, 0, 80 and 160. The row has the bar's x and width, so the steps line up
    // with the fill.
    SceneObject* item = kit::Node(steps, "Item", {-200 + pitch * (i + 0.5f), 0, pitch, 50});
    kit::Picture(item, "Plate", Icon::Circle, {0, 0, 44, 44}, kit::kNavy);
    engine::Image* mark = kit::Picture(item, "Reached", Icon::Tick, {14, 14, 26, 26});
    engine::Text* number = kit::Label(item, "Num", "", {0, 0, 44, 44}, kit::Outlined(22));
    parts.items.emplace_back(item->AddComponent<RoadToRichesItem>(number, mark));
  }
  parts.chest = kit::Picture(root, "Chest", Icon::Chest, {196, 0, 80, 80});  // inside the failure's window
  parts.fill = root.AddComponent<shell::FillNumber>();
  // Added last because it takes over the handles gathered above, including the fill component on
  // this same node.
  root.AddComponent<RoadToRichesProgress>(std::move(parts));
}

void BuildDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language340", {620, 600}, kit::Tone::Orange);
  kit::Caption(frame.panel, "Tip", "Language341", {0, 150, 540, 90}, {28});
  engine::Image* clock = kit::Picture(frame.panel, "Clock", Icon::Clock, {-110, 75, 48, 48});
  RoadToRichesDialog::Parts parts;
  // A child of the clock picture, so its position is relative to the clock and moves with it.
  parts.countdown = kit::Label(&clock->Object(), "Time", "", {150, 0, 220, 48}, kit::Outlined(30));
  SceneObject* road = kit::Node(frame.panel, "Road", {0, -30, 520, 100});
  parts.road = PlaceRoadWidget(*road);
  parts.play = kit::Button(frame.panel, "Play", "Language342", {0, -200, 320, 104});
  parts.close = frame.close;
  root.AddComponent<RoadToRichesDialog>(frame.panel, std::move(parts));
}

}  // namespace

// Repeated calls on a slot return the same widget, which lets AnimateRoad continue from what
// ShowRoadVictoryInfo drew there.
RoadToRichesProgress* PlaceRoadWidget(SceneObject& slot) {
  return PlaceWidgetOnce<RoadToRichesProgress>(slot, kRoadWidget);
}

RoadToRichesEntrance* BuildRoadEntrance(SceneObject& slot) {
  using Cell = shell::EntranceCell;
  shell::MButton* button = kit::IconButton(slot, "Button", Icon::Road, Cell::kButton, kit::Tone::Orange);
  // RoadToRichesEntrance::Init hides this text's parent at step 0, so that parent must remain the
  // badge and not the button itself.
  engine::Text* number = kit::Badge(&button->Object(), "Step", Cell::kCorner);
  engine::Image* plate = kit::Picture(slot, "Time", kit::SpriteOf(kit::Skin::Plate), Cell::kPlate);
  engine::Text* countdown =
      kit::Label(plate, "Text", "", {0, 0, Cell::kPlate.width, Cell::kPlate.height}, kit::Outlined(Cell::kLabelSize));
  return slot.AddComponent<RoadToRichesEntrance>(number, countdown, button);
}

void RegisterRoadToRichesTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(kRoadWidget, BuildRoad);
  resources.RegisterTemplate(RoadToRichesDialog::kPath, BuildDialog);
}

}  // namespace activities
