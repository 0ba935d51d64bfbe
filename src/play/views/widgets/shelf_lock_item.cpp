/*
 * Shows a lock with a number and plays its breaking. Build makes a figure node with the pane and
 * the lock under it, and keeps the number outside the figure, so the clip does not move it.
 * SetReamingTime restores the unbroken look, while UnLock hides the number, plays the clip and
 * switches the widget off at its end.
 */
#include "play/views/widgets/shelf_lock_item.h"

#include "engine/animation/skeleton_figure.h"
#include "engine/art/shelf_art.h"
#include "play/views/widgets/shelf_canvas.h"
#include "shell/kit/kit.h"

namespace play {
namespace {

namespace kit = shell::kit;
using engine::Animated;
using engine::Color;
using engine::Ease;

constexpr char kBroken[] = "broken";

// The tracks address the nodes that Build names "Lock" and "Pane", so a new name has to be given
// in both places. The lock shakes up to 0.21, then tilts, drops and shrinks until 0.6, fading from
// 0.4 on, while the pane folds between 0.2 and 0.5.
engine::AnimationClip BrokenClip() {
  return engine::AnimationClip(kBroken)
      .Animate("Lock", Animated::RotationZ, {{0, 0}, {0.07f, 14}, {0.14f, -14}, {0.21f, 10}, {0.6f, -50}})
      .Animate("Lock", Animated::Scale, {{0, 1}, {0.21f, 1.25f}, {0.6f, 0.8f}})
      .Animate("Lock", Animated::OffsetY, {{0.21f, 0}, {0.6f, -90, Ease::InBack}})
      .Animate("Lock", Animated::Alpha, {{0.4f, 1}, {0.6f, 0}})
      .Animate("Pane", Animated::ScaleY, {{0.2f, 1}, {0.5f, 0, Ease::InQuad}});
}

}  // namespace

void ShelfLockItem::Build(engine::SceneObject& root) {
  MakeShelfCanvas(root, engine::art::kShelfHeight / 2);
  root.Rect()->SetSizeDelta(glm::vec2(engine::art::kShelfHeight * kShelfCanvasUnitsPerWorldUnit));

  engine::SceneObject* figureNode = kit::Cover(root, "Figure");
  engine::SceneObject* pane = kit::Cover(figureNode, "Pane");
  // ScaleY works about the pivot, so the pane folds towards its top edge and not its middle.
  pane->Rect()->SetPivot({0.5f, 1.f});
  pane->AddComponent<engine::Image>()->SetColor(Color::Hex(0x33508F, 0.62f));
  for (const float y : {-42.f, 0.f, 42.f}) {
    engine::Image* bar = kit::Panel(pane, "Bar", kit::Skin::Pill, {0, y, 0, 9}, Color::Hex(0xD5E2F2));
    // Anchored to both sides of the pane, so the bars follow the width that FitShelf sets.
    bar->Object().Rect()->SetAnchors({0.f, 0.5f}, {1.f, 0.5f});
  }
  kit::Picture(figureNode, "Lock", kit::Icon::Lock, {0, 4, 100, 100});
  auto* figure = figureNode->AddComponent<engine::SkeletonFigure>();
  figure->AddAnimation(BrokenClip());

  engine::Text* count = kit::Badge(root, "Count", {38, -30, 50, 50});
  root.AddComponent<ShelfLockItem>(count, figure);
}

void ShelfLockItem::FitShelf(float shelfWidth) {
  shell::TransformExtend::SetWidth(this, shelfWidth * kShelfCanvasUnitsPerWorldUnit);
}

void ShelfLockItem::SetReamingTime(int time) {
  figure_->SetToSetupPose();
  // Reverses the hiding in UnLock; the parent is switched so that the whole badge goes with its
  // number.
  reamingTimeText_->Object().Parent()->SetActive(true);
  reamingTimeText_->SetText(std::to_string(time));
}

void ShelfLockItem::UnLock() {
  reamingTimeText_->Object().Parent()->SetActive(false);
  // Hiding waits for the clip's callback, since switching the object off here would cut the break
  // short.
  figure_->SetAnimation(0, kBroken, false, [this] { Object().SetActive(false); });
}

}  // namespace play
