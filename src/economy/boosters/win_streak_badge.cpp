/*
 * Builds the badge as a template and dresses an instance of it for the player's win-streak step.
 * The builder is registered under kPath, and FigureIn instantiates that path when a badge holder
 * has no figure yet, so registration must come before the first Show. Show then picks the skin,
 * hides the figure and leaves a delayed alert to reveal it and start the clips.
 */
#include "economy/boosters/win_streak_badge.h"

#include <algorithm>
#include <string>

#include "data/db.h"
#include "data/records/booster_info.h"
#include "economy/boosters/booster_info_manager.h"
#include "engine/animation/skeleton_figure.h"
#include "engine/resources.h"
#include "engine/services.h"
#include "foundation/time/time_manager.h"
#include "shell/kit/kit.h"

namespace economy {
namespace {

namespace kit = shell::kit;
using engine::Animated;
using engine::AnimationClip;
using engine::Ease;
using engine::SceneObject;
using engine::SkeletonFigure;

constexpr kit::Tone kTones[WinStreakBadge::kSkins] = {kit::Tone::Yellow, kit::Tone::Orange, kit::Tone::Red};

void BuildBadge(SceneObject& root) {
  root.MakeRect();
  SceneObject* body = kit::Node(root, "Body");
  engine::Image* glow = kit::Picture(body, "Glow", kit::Icon::Glow, {0, 0, 110, 110});
  engine::Image* flame = kit::Picture(body, "Flame", kit::Icon::Flame, {0, 4, 76, 76});
  engine::Text* step = kit::Label(body, "Step", "", {0, -14, 60, 44}, kit::Outlined(34));
  auto* figure = root.AddComponent<SkeletonFigure>();
  // Skins are named "1" to "3" and take their tone from index skin - 1, so kTones needs an entry
  // for each of the kSkins; Show asks for the same names.
  for (int skin = 1; skin <= WinStreakBadge::kSkins; ++skin)
    figure->AddSkin(std::to_string(skin), [=, shades = kit::ShadesOf(kTones[skin - 1])] {
      step->SetText(std::to_string(skin));
      flame->SetColor(shades.light);
      glow->SetColor(shades.base);
    });
  // "show" ends at scale 1, where "tips" begins, so the change of clip has no jump.
  figure->AddAnimation(AnimationClip("show").Animate("Body", Animated::Scale, {{0, 0}, {0.35f, 1, Ease::OutBack}}));
  figure->AddAnimation(AnimationClip("tips")
                           .Animate("Body", Animated::Scale, {{0, 1}, {0.5f, 1.08f}, {1, 1}})
                           .Animate("Body/Glow", Animated::RotationZ, {{0, 0}, {1, -30}}));
}

SkeletonFigure* FigureIn(SceneObject& badge) {
  if (auto* figure = badge.GetComponentInChildren<SkeletonFigure>(true)) return figure;
  SceneObject* made = engine::Service<engine::Resources>().Instantiate(WinStreakBadge::kPath, &badge);
  return made ? made->GetComponent<SkeletonFigure>() : nullptr;
}

}  // namespace

bool WinStreakBadge::Show(SceneObject& badge) {
  const int index = data::DB::BoosterInfo().CurrentIndex();
  if (!BoosterInfoManager::Instance().VictoryBoosterIsUnlock() || index <= 0) return false;
  SkeletonFigure* figure = FigureIn(badge);
  if (!figure) return false;
  // Steps past the last skin reuse it: index 5 gives min(5, 3) and skin "3", index 2 gives skin
  // "2".
  figure->SetSkin(std::to_string(std::min(index, kSkins)));
  figure->SetToSetupPose();
  // Hidden until the alert fires, so the setup pose is not seen before "show" grows the body from
  // 0.
  figure->Object().SetActive(false);
  foundation::TimeManager::Instance().SetupAlert(kShowDelay, figure, [figure] {
    figure->Object().SetActive(true);
    figure->SetAnimation(0, "show", false, [figure] { figure->SetAnimation(0, "tips", true); });
  });
  return true;
}

void RegisterWinStreakBadgeTemplate() {
  engine::Service<engine::Resources>().RegisterTemplate(WinStreakBadge::kPath, BuildBadge);
}

}  // namespace economy
