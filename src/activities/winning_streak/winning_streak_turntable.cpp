/*
 * Builds the medal wheel and sets its texts, arrow and flame from the configured stages. Build
 * makes the nodes and leaves the labels empty; Init then fills them and can be called again when
 * the next win changes. The painted half disc is shared between wheels through a service, while
 * labels and arrow hang on a hub node at the disc's centre. Picture, labels and arrow rely on one
 * geometry of five 36 degree sectors, so a change to one must be made in all.
 */
#include "activities/winning_streak/winning_streak_turntable.h"

#include <cmath>
#include <string>

#include "activities/winning_streak/winner_streak_rank_manager.h"
#include "activities/winning_streak/winning_streak_screens.h"
#include "data/db.h"
#include "data/records/winning_streak_rank.h"
#include "engine/services.h"
#include "shell/kit/art/painter.h"
#include "shell/kit/art/shape.h"

namespace activities {
namespace {

namespace kit = shell::kit;
namespace art = shell::kit::art;

constexpr float kRadius = 100;
constexpr float kPixelsPerUnit = 2;
constexpr float kDegrees = 3.14159265f / 180;

// Sector i spans the angles (from the right, anticlockwise) 144 - 36 i to 180 - 36 i.
float SectorMiddle(int index) { return 162.f - 36.f * static_cast<float>(index); }

// A wedge with its tip at the origin and 13 arc points 3 degrees apart. Sector 0 runs from 144 to
// 180 degrees at the left, sector 4 from 0 to 36 at the right.
art::Shape Sector(int index, float radius) {
  std::vector<art::Point> points{{0, 0}};
  const float from = 144.f - 36.f * static_cast<float>(index);
  for (int step = 0; step <= 12; ++step) {
    const float angle = (from + 3.f * static_cast<float>(step)) * kDegrees;
    points.push_back({radius * std::cos(angle), radius * std::sin(angle)});
  }
  return art::Polygon(std::move(points));
}

// The half disc, its centre at the bottom middle of the picture.
struct WheelSprite {
  engine::SpritePtr sprite = std::make_shared<engine::Sprite>(
      [] {
        art::Painter p({2 * kRadius + 8, kRadius + 8}, kPixelsPerUnit);
        // The picture is 108 units high, so moving the origin 50 down from its middle leaves 4
        // units below the disc's centre; Build puts the hub at 4 * scale to match.
        p.Place(0, -kRadius / 2, 1);
        constexpr kit::Tone kTones[] = {kit::Tone::Blue, kit::Tone::Green, kit::Tone::Yellow, kit::Tone::Orange,
                                        kit::Tone::Red};
        // The box covers heights 0 to 100 and cuts the circle to its upper half.
        p.Solid(art::Circle(0, 0, kRadius) & art::Box(0, kRadius / 2, 2 * kRadius + 8, kRadius),
                kit::ShadesOf(kit::Tone::Purple));
        // Shrinking each wedge by 1.5 leaves about 3 units of the purple disc between neighbours.
        // `kTones` needs one entry per sector.
        for (int i = 0; i < WinningStreakRankTurntable::kSectors; ++i)
          p.Fill(Sector(i, kRadius - 8).Grown(-1.5f), kit::ShadesOf(kTones[i]).light, kit::ShadesOf(kTones[i]).base);
        p.Solid(art::Circle(0, 0, 16), kit::ShadesOf(kit::Tone::Purple), 3);
        engine::TexturePtr texture = p.Finish();
        texture->SetSampling(engine::Texture::Filter::Mipmapped, engine::Texture::Wrap::Clamp);
        return texture;
      },
      glm::vec2(2 * kRadius + 8, kRadius + 8), engine::Insets{}, "WinningStreakWheel");
};

}  // namespace

WinningStreakRankTurntable* WinningStreakRankTurntable::Build(kit::Parent parent, const kit::Place& place) {
  engine::SceneObject* root = kit::Node(parent, "Turntable", place);
  auto* wheel = root->AddComponent<WinningStreakRankTurntable>();
  const float scale = place.width / (2 * kRadius + 8);
  const float discHeight = (kRadius + 8) * scale;
  engine::Image* disc = kit::Picture(root, "Wheel", engine::Service<WheelSprite>().sprite,
                                     {0, discHeight / 2, place.width, discHeight, kit::Alignment::Bottom});
  disc->SetRaycastTarget(false);
  // The hub sits at the bottom middle; the arrow turns on it, under the labels that ride the sectors.
  engine::SceneObject* hub = kit::Node(root, "Hub", {0, 4 * scale, 1, 1, kit::Alignment::Bottom});
  engine::SceneObject* arrow = kit::Node(hub, "Arrow", {0, 0, 1, 1});
  engine::Image* needle =
      kit::Picture(arrow, "Needle", kit::Icon::Arrow, {0, kRadius * 0.45f * scale, 70 * scale, 40 * scale});
  // At angle 0 the arrow has to point straight up, because ArrowAngle is 0 for sector 2, whose
  // middle lies at 162 - 72 = 90 degrees.
  needle->Object().GetTransform().SetLocalEulerAngles({0, 0, 90});
  needle->SetRaycastTarget(false);
  wheel->_arrowTran = arrow;
  for (int i = 0; i < kSectors; ++i) {
    const float angle = SectorMiddle(i) * kDegrees;
    const float r = kRadius * 0.66f * scale;
    wheel->_medalsTex.emplace_back(kit::Label(hub, "Medals" + std::to_string(i), "",
                                              {r * std::cos(angle), r * std::sin(angle), 70, 34}, kit::Outlined(22)));
  }
  wheel->_arrowMedalTex =
      kit::Label(root, "ArrowMedals", "", {0, -22, 160, 40, kit::Alignment::Bottom}, kit::Outlined(30));
  // The hub's flame burns brighter on the high stages.
  engine::Image* flame = kit::Picture(hub, "Flame", kit::Icon::Flame, {0, 0, 40 * scale, 40 * scale});
  flame->SetRaycastTarget(false);
  auto* figure = root->AddComponent<engine::SkeletonFigure>();
  // The skins hold a handle rather than the pointer, so one applied after the flame is gone does
  // nothing.
  const engine::Handle<engine::Image> flameHandle = flame;
  figure->AddSkin("high_level", [flameHandle] {
    if (flameHandle) flameHandle->Object().GetTransform().SetLocalScale({1.4f, 1.4f, 1});
  });
  figure->AddSkin("low_level", [flameHandle] {
    if (flameHandle) flameHandle->Object().GetTransform().SetLocalScale({1, 1, 1});
  });
  wheel->_skeletonGraphic = figure;
  return wheel;
}

int WinningStreakRankTurntable::NextWinSector() { return WinnerStreakRankManager::Instance().NextWinStageIndex(); }

// An explicit index moves just the arrow; the flame still follows the next win.
void WinningStreakRankTurntable::Init(int arrowIndex) {
  const auto& stages = WinnerStreakRankManager::Instance().Const().StageCorrespondingMedal;
  if (arrowIndex != -1) SetArrow(arrowIndex);
  std::size_t i = 0;
  for (const auto& [stage, medals] : stages) {
    if (i < _medalsTex.size() && _medalsTex[i]) _medalsTex[i]->SetText(MedalText(medals));
    ++i;
  }
  // With fewer stages than sectors the spare labels are cleared, so no text from an earlier call
  // stays.
  for (; i < _medalsTex.size(); ++i)
    if (_medalsTex[i]) _medalsTex[i]->SetText("");
  const int next = NextWinSector();
  if (arrowIndex == -1) SetArrow(next);
  // Without a paying win the flame keeps the skin it had.
  if (next < 0 || !_skeletonGraphic) return;
  _skeletonGraphic->SetSkin(next == 3 || next == 4 ? "high_level" : "low_level");
  _skeletonGraphic->SetToSetupPose();
}

void WinningStreakRankTurntable::SetArrow(int index) {
  const auto& stages = WinnerStreakRankManager::Instance().Const().StageCorrespondingMedal;
  // No sector: the arrow hides and its label tells that nothing is won.
  const bool onSector = index >= 0 && index < static_cast<int>(stages.size());
  arrowIndex_ = onSector ? index : -1;
  if (_arrowTran) {
    _arrowTran->SetActive(onSector);
    _arrowTran->GetTransform().SetLocalEulerAngles({0, 0, ArrowAngle(index)});
  }
  // The iterator is advanced just for a valid sector, so an empty stage list is not read.
  if (_arrowMedalTex) _arrowMedalTex->SetText(MedalText(onSector ? (stages.begin() + index)->second : 0));
}

}  // namespace activities
