/*
 * Builds the reward chests from plain UI blocks and registers them as templates under their paths.
 * BuildChest puts the nodes together, and AddAnimations adds clips that find those nodes by path,
 * so a renamed or moved node needs its clips changed too. Skins repaint nodes that are already
 * built. ChestPath picks the path for a look, which loads only after RegisterChestTemplates has
 * run.
 */
#include "economy/rewards/chest_figures.h"

#include "engine/animation/skeleton_figure.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "engine/ui/image.h"
#include "play/ports/activities_port.h"
#include "shell/kit/kit.h"

namespace economy {
namespace {

using engine::Animated;
using engine::AnimationClip;
using engine::Color;
using engine::Ease;
using engine::SceneObject;
namespace kit = shell::kit;

constexpr const char* kChest = "Prefabs/UI/Chests/Chest";
constexpr const char* kStarBox = "Prefabs/UI/Chests/StarActivityBox";
constexpr const char* kVictoriesBox = "Prefabs/UI/Chests/VictoriesActivity";
// The chests of the largest victories group.
constexpr int kVictoriesChests = 5;

// Raycasts are off, so these decorative blocks take no touches.
void Block(SceneObject* parent, const char* name, const kit::Place& place, Color color) {
  kit::Panel(parent, name, kit::Skin::Rounded, place, color)->SetRaycastTarget(false);
}

// The box or its lid: an edged block with two golden straps.
SceneObject* AddHalf(SceneObject* body, const char* name, const kit::Place& place, const kit::Shades& shades) {
  const kit::Shades gold = kit::ShadesOf(kit::Tone::Yellow);
  SceneObject* half = kit::Node(body, name, place);
  Block(half, "Edge", {0, 0, place.width, place.height}, shades.dark);
  // The face is 16 narrower and 22 lower than the edge and raised by 3, which leaves a dark rim of
  // 8 at the top and sides and 14 at the bottom.
  Block(half, "Face", {0, 3, place.width - 16, place.height - 22}, shades.base);
  Block(half, "Shine", {0, place.height / 2 - 26, place.width - 50, 16}, shades.light);
  for (const float x : {-88.f, 88.f}) {
    Block(half, "StrapEdge", {x, 0, 46, place.height + 4}, gold.dark);
    Block(half, "Strap", {x, 2, 34, place.height - 10}, gold.base);
  }
  return half;
}

void AddAnimations(engine::SkeletonFigure& figure) {
  // The body starts at scale 0, so the chest pops up within 0.3 s and then shakes until 0.7 s.
  figure.AddAnimation(
      AnimationClip("close-idle")
          .Animate("Body", Animated::Scale, {{0, 0}, {0.3f, 1, Ease::OutBack}})
          .Animate("Body", Animated::RotationZ, {{0.3f, 0}, {0.4f, 7}, {0.5f, -7}, {0.6f, 5}, {0.7f, 0}}));
  // Starts and ends at angle 0, so the clip can loop without a jump.
  figure.AddAnimation(
      AnimationClip("idle").Animate("Body", Animated::RotationZ, {{0, 0}, {0.2f, 5}, {0.6f, -5}, {0.8f, 0}}));
  // The lid and the glow wait until 0.2 s, when the body is squashed to 0.82, and reach their end
  // values at 0.55 s, inside the clip's 0.9 s.
  figure.AddAnimation(AnimationClip("open", 0.9f)
                          .Animate("Body", Animated::ScaleY, {{0, 1}, {0.2f, 0.82f}, {0.35f, 1.1f}, {0.5f, 1}})
                          .Animate("Body/Lid", Animated::OffsetY, {{0.2f, 0}, {0.55f, 130, Ease::OutBack}})
                          .Animate("Body/Lid", Animated::RotationZ, {{0.2f, 0}, {0.55f, 16, Ease::OutBack}})
                          .Animate("Body/Glow", Animated::Scale, {{0.2f, 0}, {0.55f, 1}}));
}

void BuildChest(SceneObject& root, kit::Tone tone, kit::Icon emblem) {
  root.MakeRect();
  SceneObject* body = kit::Node(root, "Body");
  // The glow is made first, to lie behind the box, and stays at scale 0 until "open" grows it.
  shell::TransformExtend::SetScale(kit::Picture(body, "Glow", kit::Icon::Glow, {0, 50, 460, 360}, kit::kGold), 0);
  AddHalf(body, "Box", {0, -50, 290, 170}, kit::ShadesOf(tone));
  // The lid reaches from 19 to 129 and the box from -135 to 35, so the closed halves overlap by 16
  // and show no gap.
  SceneObject* lid = AddHalf(body, "Lid", {0, 74, 310, 110}, kit::ShadesOf(tone));
  // As a child of the lid, the emblem rises and tilts with it.
  engine::Image* mark = kit::Picture(lid, "Emblem", emblem, {0, -48, 92, 92});
  auto* figure = root.AddComponent<engine::SkeletonFigure>();
  AddAnimations(*figure);
  // The star chest's look.
  figure->AddSkin("star", [mark] { mark->SetSprite(kit::SpriteOf(kit::Icon::Star)); });
}

// The league's box wears the colours of the big rank it was won in: skins "1" to "5".
void BuildStarBox(SceneObject& root) {
  // This has to come first: it creates the figure and the "Body" node looked up below.
  BuildChest(root, kit::Tone::Blue, kit::Icon::Star);
  auto* figure = root.GetComponent<engine::SkeletonFigure>();
  const engine::Handle<SceneObject> body = root.Find("Body");
  constexpr kit::Tone kTones[] = {kit::Tone::Orange, kit::Tone::Grey, kit::Tone::Yellow, kit::Tone::Blue,
                                  kit::Tone::Purple};
  // Ranks count from 1 and the tones from 0: rank 1 is Orange, rank 5 is Purple.
  for (int rank = 1; rank <= 5; ++rank)
    figure->AddSkin(std::to_string(rank), [body, shades = kit::ShadesOf(kTones[rank - 1])] {
      // The skin holds a handle, not a pointer, and paints nothing once the body is gone.
      if (!body) return;
      for (const char* half : {"Box", "Lid"}) {
        // Paths such as "Box/Edge" rely on the names given by AddHalf. A missing part is skipped,
        // and the golden straps keep their colour.
        const auto tint = [&](const char* part, Color color) {
          if (SceneObject* node = body->Find(std::string(half) + "/" + part))
            if (auto* image = node->GetComponent<engine::Image>()) image->SetColor(color);
        };
        tint("Edge", shades.dark);
        tint("Face", shades.base);
        tint("Shine", shades.light);
      }
    });
}

}  // namespace

// The types without a case of their own, such as Novice and AdRewardBox, share the plain chest.
// For victories the box name is appended to the path; a name with no registered template makes the
// dialog skip its chest.
std::string ChestPath(RewardType type) {
  if (type == RewardType::VictoriesActivity)
    return kVictoriesBox + engine::Service<play::ActivitiesPort>().VictoriesRewardBoxName();
  return type == RewardType::StarActivity ? kStarBox : kChest;
}

void RegisterChestTemplates() {
  auto& resources = engine::Service<engine::Resources>();
  resources.RegisterTemplate(kChest, [](SceneObject& root) { BuildChest(root, kit::Tone::Red, kit::Icon::Lock); });
  resources.RegisterTemplate(kStarBox, BuildStarBox);
  // The bare path serves an empty box name.
  resources.RegisterTemplate(kVictoriesBox,
                             [](SceneObject& root) { BuildChest(root, kit::Tone::Purple, kit::Icon::Trophy); });
  // One per chest of the largest victories group, in rising colours.
  constexpr kit::Tone kVictoriesTones[] = {kit::Tone::Blue, kit::Tone::Green, kit::Tone::Purple, kit::Tone::Orange,
                                           kit::Tone::Red};
  // The suffix counts from 1: "1" gives a Blue chest and "5" a Red one.
  for (int n = 1; n <= kVictoriesChests; ++n)
    resources.RegisterTemplate(kVictoriesBox + std::to_string(n), [tone = kVictoriesTones[(n - 1) % 5]](SceneObject& root) {
      BuildChest(root, tone, kit::Icon::Trophy);
    });
}

}  // namespace economy
