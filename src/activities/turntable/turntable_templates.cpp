/*
 * Builds the wheel dialog's node tree in code and registers it under two paths, along with the
 * lamp that the view copies around the rim. BuildDialog makes the nodes, gathers them in
 * TurntableDialog::Parts, and adds the dialog component last, since it takes the finished parts.
 * What must turn hangs under Rotate; the lamps and the pointer hang beside it under Wheel and
 * stand still. Slices, cells and won marks share one sector order, clockwise from the top.
 */
#include "activities/turntable/turntable_templates.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "activities/turntable/turntable_dialog.h"
#include "activities/turntable/turntable_rotate_control.h"
#include "activities/turntable/turntable_view.h"
#include "activities/turntable/upright.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "shell/kit/kit.h"

namespace activities {
namespace {

namespace kit = shell::kit;
using engine::SceneObject;
using kit::Icon;

constexpr float kWheel = 440;
// The slices inside the gold rim, and the prize's distance from the hub.
constexpr float kSlices = 404, kPrizeRadius = 122;
// One path for both the registration and the view's lampTemplate; they must match.
constexpr const char* kLamp = "Prefabs/UI/Turntable/TurntableLamp";

// Every other slice in the other colour; both dark enough for the white amounts and the gold coins on them.
struct SliceColours {
  engine::Color even, odd;
};
constexpr SliceColours kPurpleSlices{engine::Color::Hex(0x6A2C91), engine::Color::Hex(0x8E3FBF)};
constexpr SliceColours kBlueSlices{engine::Color::Hex(0x1B4A8F), engine::Color::Hex(0x2A6CC4)};

// A lamp on the rim, turned into place by the wheel's view.
void BuildLamp(SceneObject& root) {
  // The root is as large as the wheel, so turning it about its centre carries the dot along the
  // rim.
  root.MakeRect().SetSize({kWheel, kWheel});
  constexpr float kRim = kWheel / 2 - 12;
  kit::Picture(root, "Dot", Icon::Circle, {0, kRim, 18, 18}, kit::kGold);
  // TurntableView finds this child by name and switches it; the gold dot under it stays as the
  // unlit lamp.
  kit::Picture(root, TurntableView::kBright, Icon::Circle, {0, kRim, 18, 18});
}

glm::quat TurnedBy(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

// The sectors' slices of the disc, sector i centred on the direction of cell i, under the lines and the prizes.
void AddSlices(SceneObject* rotate, float sector, const SliceColours& colours) {
  SceneObject* slices = kit::Node(rotate, "Slices", {0, 0, kWheel, kWheel});
  for (int i = 0; i < TurntableDialog::kSectors; ++i) {
    // The two colours alternate all the way round only with an even kSectors; AddBorders needs
    // that too.
    engine::Image* slice = kit::Picture(slices, "Slice" + std::to_string(i + 1), Icon::Circle,
                                        {0, 0, kSlices, kSlices}, i % 2 == 0 ? colours.even : colours.odd);
    slice->SetFillMethod(engine::FillMethod::Radial);
    slice->SetFillAmount(sector / 360.f);
    // For six sectors the turns are 30, -30, -90 and so on, each half a sector ahead of its cell,
    // so that the 60-degree fill has the cell's direction in its middle.
    slice->Object().GetTransform().SetLocalRotation(TurnedBy(sector / 2 - sector * static_cast<float>(i)));
  }
}

// The lines between the slices: one diameter for each pair of opposite borders, and the hub over them.
void AddBorders(SceneObject* rotate, float sector) {
  for (int i = 0; i < TurntableDialog::kSectors / 2; ++i) {
    engine::Image* line = kit::Picture(rotate, "Border" + std::to_string(i + 1), engine::SpritePtr{}, {0, 0, 6, kSlices});
    line->SetColor(kit::kGold);
    // For six sectors these are 30, 90 and 150 degrees; each line serves two borders.
    line->Object().GetTransform().SetLocalRotation(TurnedBy(sector / 2 + sector * static_cast<float>(i)));
  }
  kit::Picture(rotate, "Hub", Icon::Circle, {0, 0, 56, 56}, kit::kGold);
}

void BuildDialog(SceneObject& root, kit::Tone tone, const SliceColours& colours) {
  const kit::Frame frame = kit::DialogFrame(root, "TurntableTitle", {640, 960}, tone);
  // The dialog brings its own two close buttons below.
  shell::TransformExtend::Hide(frame.close);
  TurntableDialog::Parts parts;
  SceneObject* wheel = kit::Node(frame.panel, "Wheel", {0, 110, kWheel, kWheel});
  SceneObject* rotate = kit::Node(wheel, "Rotate", {0, 0, kWheel, kWheel});
  kit::Picture(rotate, "Disc", Icon::Circle, {0, 0, kWheel, kWheel}, kit::kGold);
  constexpr float kSector = 360.f / TurntableDialog::kSectors;
  AddSlices(rotate, kSector, colours);
  AddBorders(rotate, kSector);
  for (int i = 0; i < TurntableDialog::kSectors; ++i) {
    SceneObject* cell = kit::Node(rotate, "Cell" + std::to_string(i + 1), {0, 0, kWheel, kWheel});
    // A cell covers the whole wheel and turns about the hub, so one and the same offset puts each
    // prize in its own sector: cell 3 turns -120 degrees.
    cell->GetTransform().SetLocalRotation(TurnedBy(-kSector * static_cast<float>(i)));
    // The prize turns with its slice and stays upright.
    SceneObject* prize = kit::Node(cell, "Prize", {0, kPrizeRadius, 120, 120});
    prize->AddComponent<Upright>();
    TurntableDialog::Cell& parts_cell = parts.cells[static_cast<std::size_t>(i)];
    parts_cell.iconImg = kit::Picture(prize, "Icon", Icon::Coin, {0, 22, 70, 70});
    parts_cell.valueTex = kit::Label(prize, "Value", "", {0, -32, 120, 40}, kit::Outlined(28));
    parts_cell.selectObj = &kit::Picture(prize, "Won", Icon::Tick, {0, 22, 60, 60})->Object();
  }
  TurntableView::Parts view{.lampTemplate = kLamp, .lampParent = kit::Node(wheel, "Lamps", {0, 0, kWheel, kWheel})};
  // Needs the cells filled, and keeps their order, because SetLamp picks a mark by its area
  // number.
  for (const TurntableDialog::Cell& cell : parts.cells) view.wonMarks.push_back(cell.selectObj);
  parts.view = wheel->AddComponent<TurntableView>(std::move(view));
  kit::Picture(wheel, "Pointer", Icon::Hand, {0, kWheel / 2 + 20, 70, 70});
  auto* control = wheel->AddComponent<TurntableRotateControl>();
  // Rotate, not Wheel, or the lamps and the pointer would spin too.
  control->rotateNode = rotate;
  parts.rotateControl = control;
  SceneObject* reward = kit::Node(frame.panel, "Reward", {0, -190, 300, 80});
  parts.rewardRoot = reward;
  parts.rewardIcon = kit::Picture(reward, "Icon", Icon::Coin, {-50, 0, 70, 70});
  parts.rewardValue = kit::Label(reward, "Value", "", {50, 0, 140, 60}, kit::Outlined(36));
  // Free and Video share one place, as do CloseWord and Close, so showing both of a pair would
  // make them overlap.
  parts.freeButton = kit::Button(frame.panel, "Free", "TurntableFree", {0, -290, 320, 104});
  parts.adButton = kit::Button(frame.panel, "Video", Icon::Video, "TurntableVideo", {0, -290, 360, 104}, kit::Tone::Orange);
  parts.closeWordButton = kit::Button(frame.panel, "CloseWord", "TurntableLater", {0, -400, 260, 80}, kit::Tone::Blue);
  parts.closeButton = kit::Button(frame.panel, "Close", "Language277", {0, -400, 260, 80}, kit::Tone::Blue);
  root.AddComponent<TurntableDialog>(frame.panel, std::move(parts));
}

}  // namespace

void RegisterTurntableTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(kLamp, BuildLamp);
  // The suffixes are the skin ids that ResetTurntable flips between and ShowTurntable appends to
  // the prefix.
  resources.RegisterTemplate(std::string(TurntableDialog::kPathPrefix) + "0",
                             [](SceneObject& root) { BuildDialog(root, kit::Tone::Purple, kPurpleSlices); });
  resources.RegisterTemplate(std::string(TurntableDialog::kPathPrefix) + "1",
                             [](SceneObject& root) { BuildDialog(root, kit::Tone::Blue, kBlueSlices); });
}

}  // namespace activities
