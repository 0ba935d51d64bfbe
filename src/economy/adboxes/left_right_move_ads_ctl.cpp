/*
 * Builds a bar of five multiplier cells and sweeps an arrow over it, reporting the multiplier
 * under the arrow at the start and on each tween update. Build gives the component the cell ranges
 * and the arrow, OnStarted runs the sweep, and Report turns the arrow's local x into a cell. Set
 * cback before the component starts to hear the first report.
 */
#include "economy/adboxes/left_right_move_ads_ctl.h"

#include <algorithm>

#include "engine/tween/tweens.h"
#include "foundation/text/format.h"
#include "shell/kit/kit.h"

namespace economy {

namespace kit = shell::kit;

LeftRightMoveAdsCtl* LeftRightMoveAdsCtl::Build(engine::SceneObject& parent) {
  using enum kit::Tone;
  constexpr std::pair<float, kit::Tone> kCells[] = {{2, Blue}, {3, Purple}, {5, Red}, {3, Purple}, {2, Blue}};
  constexpr float kCellWidth = 96;
  constexpr float kWidth = kCellWidth * std::size(kCells);

  engine::SceneObject* bar = kit::Node(parent, "MultiplierBar", {0, 0, kWidth, 70});
  kit::Panel(bar, "Back", kit::Skin::Rounded, {0, 0, kWidth + 12, 76}, kit::kNavy);
  std::vector<Lattice> lattices;
  float left = -kWidth / 2;
  for (const auto& [multiple, tone] : kCells) {
    const kit::Shades shades = kit::ShadesOf(tone);
    auto* cell =
        kit::Panel(bar, "Cell", kit::Skin::Rounded, {left + kCellWidth / 2, 0, kCellWidth - 4, 60}, shades.base);
    kit::Label(cell, "Text", foundation::Format("X{0}", multiple), {0, 0, 80, 54},
               kit::Outlined(34, kit::kWhite, shades.dark));
    // The ranges touch although the drawn cells are 4 narrower, so the arrow has a multiplier over
    // a gap too. The bar is 480 wide: -240 to -144 is the first cell, -48 to 48 the middle one.
    lattices.push_back({multiple, left, left + kCellWidth});
    left += kCellWidth;
  }
  auto* arrow = kit::Picture(bar, "Arrow", kit::Icon::Play, {-kWidth / 2, -46, 50, 50}, kit::ShadesOf(Orange).base);
  arrow->Object().GetTransform().SetLocalEulerAngles({0, 0, 90});
  return bar->AddComponent<LeftRightMoveAdsCtl>(std::move(lattices), &arrow->Object());
}

void LeftRightMoveAdsCtl::OnStarted() {
  if (lattices_.empty()) return;
  Report();
  const float left = lattices_.front().leftBoundary, right = lattices_.back().rightBoundary;
  const auto leg = [this](float x) {
    return engine::tween::LocalMoveX(arrowTra_.Get(), x, 1.5).SetEase(engine::Ease::InOutQuad);
  };
  shell::TransformExtend::SetLocPosX(arrowTra_, left);
  // The second leg ends where the first begins, so the endless loop, 3 seconds a round, has no
  // jump.
  sequence_ = engine::tween::MakeSequence(this).Append(leg(right)).Append(leg(left)).SetLoops(-1).OnUpdate([this] {
    Report();
  });
}

void LeftRightMoveAdsCtl::Report() const {
  const float x = arrowTra_->GetTransform().LocalPosition().x;
  // On a shared boundary the left cell wins: x -144 reports 2, not 3. An x outside the bar reports
  // nothing.
  const auto cell =
      std::ranges::find_if(lattices_, [x](const Lattice& l) { return l.leftBoundary <= x && x <= l.rightBoundary; });
  if (cell != lattices_.end() && cback) cback(cell->multiple);
}

}  // namespace economy
