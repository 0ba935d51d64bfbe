/*
 * Builds and drives a bar with a number beside it. Build creates the nodes and hands the text and
 * the fill image to the component; InitCount then sets the total and the dividers, and later
 * counts change only the text and the fill.
 */
#include "play/views/widgets/shelf_info_item.h"

#include "engine/engine.h"
#include "play/views/widgets/shelf_canvas.h"
#include "shell/kit/kit.h"

namespace play {
namespace {

namespace kit = shell::kit;
using engine::Alignment;

constexpr float kHeight = 16;

}  // namespace

void ShelfInfoItem::Build(engine::SceneObject& root) {
  MakeShelfCanvas(root, -0.08f);
  root.Rect()->SetSizeDelta({75, kHeight});
  engine::SceneObject* track = kit::Cover(root, "Track");
  track->AddComponent<engine::Image>()->SetColor(kit::kNavy);
  auto* fill = kit::Cover(track, "Fill", {19, 3, 3, 3})->AddComponent<engine::Image>();
  fill->SetColor(kit::ShadesOf(kit::Tone::Green).light);
  engine::Text* count = kit::Badge(root, "Count", {4, 2, 36, 36, Alignment::Left}, kit::Tone::Blue);
  root.AddComponent<ShelfInfoItem>(count, fill);
}

void ShelfInfoItem::FitShelf(float shelfWidth) {
  shell::TransformExtend::SetWidth(this, shelfWidth * kShelfCanvasUnitsPerWorldUnit);
}

void ShelfInfoItem::InitCount(int totalCount) {
  totalCount_ = totalCount;
  // The dividers are children of the fill image. Those of an earlier total go first, and at once,
  // because the loop ends only when ChildCount reaches 0.
  engine::SceneObject& bar = reamingProgressImage_->Object();
  while (bar.ChildCount() > 0) Owner().DestroyImmediate(bar.Child(0));
  // Divider offsets are computed once from the current width and FitShelf does not renew them, so
  // it belongs before InitCount.
  const float width = bar.Rect()->Size().x;
  // A total of 4 on a bar 100 wide puts lines at 25, 50 and 75; a total of 0 or 1 draws none.
  for (int i = 1; i < totalCount; ++i)
    kit::Node(bar, "Line", {width * i / totalCount, 0, 2, kHeight, Alignment::Left})
        ->AddComponent<engine::Image>()
        ->SetColor(kit::kNavy);
  UpdateReamingCount(totalCount);
}

void ShelfInfoItem::UpdateReamingCount(int count) {
  reamingCount_ = count;
  UpdateUI();
}

void ShelfInfoItem::UpdateUI() {
  reamingCountText_->SetText(std::to_string(reamingCount_));
  // The cast keeps the fraction, so 3 of 4 fills 0.75; a total of 0 shows an empty bar instead of
  // dividing by zero.
  reamingProgressImage_->SetFillAmount(totalCount_ > 0 ? static_cast<float>(reamingCount_) / totalCount_ : 0.f);
}

}  // namespace play
