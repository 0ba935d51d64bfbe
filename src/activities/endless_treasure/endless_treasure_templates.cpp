#include "activities/endless_treasure/endless_treasure_screens.h"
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
using kit::Tone;

constexpr glm::vec2 kCardSize{180, 200};

void BuildCard(SceneObject& root) {
  root.MakeRect().SetSizeDelta(kCardSize);
  EndlessTreasureItem::Parts parts;
  parts.unlockBg = &kit::Panel(root, "UnlockBg", kit::Skin::Card, {0, 0, kCardSize.x, kCardSize.y})->Object();
  parts.lockBg = &kit::Panel(root, "LockBg", kit::Skin::Well, {0, 0, kCardSize.x, kCardSize.y})->Object();
  parts.box = &kit::Picture(root, "Box", Icon::Chest, {0, 30, 100, 100})->Object();
  parts.boxButton = kit::AsButton(parts.box->GetComponent<engine::Image>());
  parts.rewards = &kit::Label(root, "Rewards", "", {0, 30, 170, 90}, kit::Outlined(26))->Object();
  parts.buy = kit::Button(root, "Buy", "Language342", {0, -60, 150, 64}, Tone::Green);
  parts.price = kit::TextOf(parts.buy.Get());
  parts.lockFigure = &kit::Picture(root, "Lock", Icon::Lock, {60, 70, 50, 50})->Object();
  root.AddComponent<EndlessTreasureItem>(std::move(parts));
}

void BuildDialog(SceneObject& root) {
  const kit::Frame frame = kit::DialogFrame(root, "Language350", {640, 900}, Tone::Orange);
  EndlessTreasureDialog::Parts parts;
  engine::Image* clock = kit::Picture(frame.panel, "Clock", Icon::Clock, {-100, 360, 48, 48});
  parts.time = kit::Label(&clock->Object(), "Time", "", {140, 0, 220, 48}, kit::Outlined(30));
  parts.itemsParent = kit::Node(frame.panel, "Items", {0, -20, 600, 660});
  // Two columns of three, the front card top left.
  for (int i = 0; i < EndlessTreasureDialog::kShowCount; ++i)
    parts.places.emplace_back(i % 2 == 0 ? -100.f : 100.f, 220.f - 220.f * static_cast<float>(i / 2), 0.f);
  parts.close = frame.close;
  root.AddComponent<EndlessTreasureDialog>(frame.panel, std::move(parts));
}

}  // namespace

EndlessTreasureEntrance* BuildTreasureEntrance(SceneObject& slot) {
  using Cell = shell::EntranceCell;
  shell::MButton* button = kit::IconButton(slot, "Button", Icon::Cards, Cell::kButton, Tone::Green);
  engine::Image* plate = kit::Picture(slot, "Time", kit::SpriteOf(kit::Skin::Plate), Cell::kPlate);
  engine::Text* time =
      kit::Label(plate, "Text", "", {0, 0, Cell::kPlate.width, Cell::kPlate.height}, kit::Outlined(Cell::kLabelSize));
  return slot.AddComponent<EndlessTreasureEntrance>(time, button);
}

void RegisterEndlessTreasureTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate("Prefabs/UI/EndlessTreasure/EndlessTreasureItem", BuildCard);
  resources.RegisterTemplate(EndlessTreasureDialog::kPath, BuildDialog);
}

}  // namespace activities
