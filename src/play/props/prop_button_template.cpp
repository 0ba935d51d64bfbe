// The look of a prop button.
#include "engine/animation/animator.h"
#include "play/props/ui_props_item.h"
#include "shell/kit/kit.h"

namespace play {
namespace {

using engine::Animated;
using engine::Ease;
using engine::SceneObject;
namespace kit = shell::kit;

// The plate is a square of this side, centred on the button's node; the places below are offsets
// from that centre, with positive y upwards.
constexpr float kButtonSize = 140;
constexpr kit::Place kIconPlace{0, 0, 96, 96};
constexpr kit::Place kBadgePlace{52, -48, 54, 54};
// Wide enough for a three-digit count at a size that reads.
constexpr kit::Place kCountPlace{52, -48, 70, 54};
constexpr kit::Place kFreePlace{0, -58, 132, 50};
// Half the pill's height plus its drop below the middle gives 25 + 58 = 83, the reach stated in
// the header. Moving or resizing the pill alone stops the build until both agree.
static_assert(kFreePlace.height / 2 - kFreePlace.y == UIPropsItem::kReachBelow);

// One run of 0.8 seconds: the glow grows from 0.7 to 1.25 while it fades in and out, and the icon
// hops twice, by 18 and then 8 units. The icon's tracks end at scale 1 and height 0 and the glow
// ends inactive, so a full run leaves the button as it was.
engine::AnimationClip Highlight() {
  engine::AnimationClip clip("PropItem");
  clip.Animate("Effect", Animated::Active, {{0, 1}, {0.8f, 0}})
      .Animate("Effect", Animated::Scale, {{0, 0.7f}, {0.8f, 1.25f, Ease::OutQuad}})
      .Animate("Effect", Animated::Alpha, {{0, 0}, {0.2f, 1}, {0.8f, 0}})
      .Animate("Icon", Animated::Scale, {{0, 1}, {0.2f, 1.25f}, {0.4f, 0.95f}, {0.6f, 1.12f}, {0.8f, 1}})
      .Animate("Icon", Animated::PositionY, {{0, 0}, {0.2f, 18}, {0.4f, 0}, {0.6f, 8}, {0.8f, 0}});
  return clip;
}

// The count and the plus share a corner, centred at (52, -48), so only one of them may be active
// at a time; ShowBadge sees to that.
void AddBadges(SceneObject& root, UIPropsItem::Nodes& nodes) {
  nodes.count = kit::Badge(root, "Count", kCountPlace, kit::Tone::Red);
  // Badge returns the label, and its parent is what gets switched, so the red plate hides along
  // with the digits.
  nodes.countRoot = nodes.count->Object().Parent();

  nodes.addIcon = &kit::Picture(root, "Add", kit::RoundButtonSprite(kit::Tone::Green), kBadgePlace)->Object();
  kit::Picture(nodes.addIcon, "Plus", kit::Icon::Plus, {0, 2, 30, 30});

  nodes.free = &kit::Picture(root, "Free", kit::ButtonSprite(kit::Tone::Green), kFreePlace)->Object();
  kit::Caption(nodes.free, "Word", "Language809", {-14, 3, 82, 34}, kit::Outlined(24));
  nodes.freeCountText = kit::Label(nodes.free, "Text", "", {42, 3, 30, 34}, kit::Outlined(26, kit::kGold));

  nodes.lock = &kit::Picture(root, "Lock", kit::Icon::Lock, {0, 8, 70, 70})->Object();
  nodes.levelLimit = kit::Label(root, "LevelLimit", "", {0, -54, 150, 38}, kit::Outlined(26));
}

}  // namespace

UIPropsItem* UIPropsItem::Build(SceneObject& parent, data::PropID propID, float x, float y) {
  SceneObject& root = *kit::Node(parent, ToString(propID), {x, y, kButtonSize, kButtonSize});
  Nodes nodes{};
  nodes.effect = &kit::Picture(root, "Effect", kit::Icon::Glow, {0, 0, 280, 280}, kit::kGold)->Object();
  nodes.effect->SetActive(false);
  kit::Picture(root, "Plate", kit::RoundButtonSprite(kit::Tone::Purple), {0, 0, kButtonSize, kButtonSize})
      ->SetRaycastTarget(true);
  // The icon and its mask start without a sprite; OnStarted gives both the same one.
  nodes.icon = kit::Picture(root, "Icon", nullptr, kIconPlace);
  nodes.iconMask = kit::Picture(root, "IconMask", nullptr, kIconPlace);
  nodes.iconMask->SetColor(kit::kNavy.WithAlpha(0.55f));
  nodes.ratioMask = kit::Picture(root, "Sweep", kit::Icon::Circle, {0, 3, 132, 132}, kit::kNavy.WithAlpha(0.6f));
  nodes.ratioMask->SetFillMethod(engine::FillMethod::RadialCounterClockwise);
  AddBadges(root, nodes);
  nodes.animator = root.AddComponent<engine::Animator>();
  nodes.animator->AddState(Highlight());
  // Stays off until PlayAnimation enables it, so that the highlight runs on request.
  nodes.animator->SetEnabled(false);

  // The item keeps its own const copy of the nodes, so each pointer must be filled before this
  // call.
  auto* item = root.AddComponent<UIPropsItem>(propID, nodes);
  root.AddComponent<shell::MButton>()->onClick.AddListener(item, &UIPropsItem::OnClick);
  return item;
}

}  // namespace play
