/*
 * Covers the screen with a two-leaf door while a level loads. Build creates the leaves, the sign
 * and a blocker under one node, whose animator holds a "close" and an "open" clip. Activation
 * plays "close" at once; the door then stays shut until OpenTheDoor is called, which plays "open"
 * and closes the layer after a delay. The clips find their targets by node name, so the names in
 * the builders and in the clips must match.
 */
#include "play/views/game_loading.h"

#include "engine/animation/animator.h"
#include "engine/tween/tweens.h"
#include "shell/kit/kit.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/ui_gradient.h"

namespace play {
namespace {

namespace kit = shell::kit;
using engine::Animated;
using engine::AnimationClip;
using engine::Color;
using engine::Ease;

constexpr float kLeafWidth = 360, kLeafHeight = 1280;
// Each leaf moves its own width and 20 units more, so 380 in all.
constexpr float kOpenTravel = kLeafWidth + 20;
constexpr float kCloseSeconds = 0.26f;  // shut before the level appears behind it
constexpr float kOpenSeconds = 0.7f;
constexpr double kRemoveAfterSeconds = 1;

constexpr Color kPaint = Color::Hex(0x35B8B0), kPaintDark = Color::Hex(0x1E8584), kPaintLight = Color::Hex(0x56CFC4);

void Fade(engine::Image* image, Color bottom, Color top) {
  image->Object().AddComponent<shell::UIGradientColor>(engine::Gradient::Between(bottom, top));
}

// `side` is -1 for the left leaf and 1 for the right one.
void AddLeaf(engine::SceneObject* door, const char* name, float side) {
  // Centres at -180 and 180 make the two leaves of 360 meet exactly at x = 0.
  engine::SceneObject* leaf = kit::Node(door, name, {side * kLeafWidth / 2, 0, kLeafWidth, kLeafHeight});
  Fade(kit::TouchArea(leaf, "Wood", kit::kWhite), Color::Hex(0x2AA3A6), Color::Hex(0x45CCBD));
  // Stacks three rounded panels, largest first, to give a rim: a height of 400 gets an edge of 426
  // and a frame of 424. The edge sits 5 units lower, so more of its light colour shows below.
  const auto inset = [leaf](const std::string& part, float y, float height, Color bottom, Color top) {
    kit::Panel(leaf, part + "Edge", kit::Skin::Rounded, {0, y - 5, 274, height + 26}, kPaintLight);
    kit::Panel(leaf, part + "Frame", kit::Skin::Rounded, {0, y, 268, height + 24}, kPaintDark);
    Fade(kit::Panel(leaf, part, kit::Skin::Rounded, {0, y, 244, height}), bottom, top);
  };
  inset("Window", 350, 400, Color::Hex(0xE6F8FF), Color::Hex(0x8FD4FA));
  inset("Panel", -350, 400, kPaint, kPaintLight);
  kit::Panel(leaf, "BarDown", kit::Skin::Pill, {0, 350, 12, 420}, kPaintDark);
  kit::Panel(leaf, "BarAcross", kit::Skin::Pill, {0, 350, 260, 12}, kPaintDark);
  kit::Picture(leaf, "Shine", kit::Icon::Sparkle, {-62, 470, 84, 84});
  // Lies 2 units inside the leaf's inner edge: at x = 178 in the left leaf and -178 in the right
  // one.
  kit::Panel(leaf, "Seam", kit::Skin::Pill, {-side * (kLeafWidth / 2 - 2), 0, 8, kLeafHeight + 20}, kPaintDark);
}

void AddSign(engine::SceneObject* door) {
  engine::SceneObject* sign = kit::Node(door, "Sign", {0, 0, 250, 250});
  kit::Picture(sign, "Shadow", kit::Icon::Circle, {0, -10, 258, 258}, kPaintDark);
  kit::Picture(sign, "Rim", kit::Icon::Circle, {0, 0, 250, 250}, Color::Hex(0xFFB52E));
  kit::Picture(sign, "Face", kit::Icon::Circle, {0, 0, 214, 214}, kit::kCream);
  kit::Picture(sign, "Cart", kit::Icon::ShoppingCar, {0, 0, 156, 156});
}

// The leaves slide in from 380 units outside and are shut at 0.26 seconds. The sign starts to grow
// at 0.16 and overshoots slightly before it settles at 0.42, after the leaves have met.
AnimationClip CloseClip() {
  return AnimationClip("close")
      .Animate("Left", Animated::OffsetX, {{0, -kOpenTravel}, {kCloseSeconds, 0, Ease::OutQuad}})
      .Animate("Right", Animated::OffsetX, {{0, kOpenTravel}, {kCloseSeconds, 0, Ease::OutQuad}})
      .Animate("Sign", Animated::Scale, {{0.16f, 0}, {0.42f, 1, Ease::OutBack}})
      .Animate("Blocker", Animated::Active, {{0, 1}});
}

// The leaves wait 0.15 seconds while the sign shrinks, so it is nearly gone when the gap opens.
// The blocker stays active until the leaves have finished at 0.7 seconds.
AnimationClip OpenClip() {
  return AnimationClip("open")
      .Animate("Left", Animated::OffsetX, {{0.15f, 0}, {kOpenSeconds, -kOpenTravel, Ease::InOutCubic}})
      .Animate("Right", Animated::OffsetX, {{0.15f, 0}, {kOpenSeconds, kOpenTravel, Ease::InOutCubic}})
      .Animate("Sign", Animated::Scale, {{0, 1}, {0.25f, 0, Ease::InBack}})
      .Animate("Blocker", Animated::Active, {{0, 1}, {kOpenSeconds, 0}});
}

}  // namespace

void GameLoading::Build(engine::SceneObject& root) {
  kit::Stretch(root);
  engine::SceneObject* door = kit::Node(root, "Door", {0, 0, 2 * kLeafWidth, kLeafHeight});
  // Switched by both clips: on from the start of closing, off at the end of opening.
  kit::TouchArea(door, "Blocker");
  AddLeaf(door, "Left", -1);
  AddLeaf(door, "Right", 1);
  AddSign(door);
  auto* animator = door->AddComponent<engine::Animator>();
  animator->AddState(CloseClip());
  animator->AddState(OpenClip());
  root.AddComponent<GameLoading>(animator);
}

void GameLoading::OnCreated() {
  LayerContent::OnCreated();
  // The door has a fixed size of 720 by 1280, so it is scaled up by the scene's larger factor to
  // cover the longer direction too.
  shell::TransformExtend::SetScale(door_, shell::SceneMgr::Scale().max);
}

void GameLoading::OnActivated() {
  LayerContent::OnActivated();
  door_->Play("close");
}

void GameLoading::OpenTheDoor() {
  door_->Play("open");
  // The layer closes itself here, so the caller need not wait for the clip.
  engine::tween::DelayedCall(
      kRemoveAfterSeconds, [this] { Close(); }, this);
}

}  // namespace play
