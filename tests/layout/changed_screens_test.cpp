// The screens that the layout check's last mends reached or changed, drawn by the real renderer in a 720x1280
// window in each language, as the sweep brings them up. With TROVIX_SHOTS_DIR set, each picture is kept there as
// "<setting>_<n>_<template>.png".
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

#include "layout/screen_sweep.h"
#include "support/screen_shots.h"

namespace layout {
namespace {

constexpr const char* kChanged[] = {
    "Prefabs/GM/GMLayer",
    "Prefabs/Scenes/MainScene",
    "Prefabs/Scenes/GamePlayLayer",
    "ShelfLockItem",
    "ShelfInfoItem",
    "Prefabs/UI/GeneralPopBox/RateUsBox",
    "Prefabs/UI/ProductUnlock/ProductUnlockProgressDialog",
    "Prefabs/UI/ProductUnlock/ProductUnlockDialog",
    "Prefabs/TradeUnion/TeamSelectBadge",
    "Prefabs/TradeUnion/TeamBoard",
    "Prefabs/TradeUnion/TeamJoinRequest",
    "Prefabs/TradeUnion/TeamMemberKick",
    "Prefabs/TradeUnion/KickTipsDialog",
    "Prefabs/UI/TradeUnion/GetEnergyLayer",
};

// Something other than one colour is drawn.
bool Drawn(const engine::Texture& picture) {
  const auto pixels = picture.Pixels();
  return pixels.size() >= 4 && std::ranges::any_of(pixels, [&](uint8_t byte) { return byte != pixels[0]; });
}

class ChangedScreens : public testing::TestWithParam<const char*> {};

TEST_P(ChangedScreens, AreDrawnInAWindow) {
  const Setting setting{720, 1280, GetParam()};
  testing_support::ScreenShots shots({.width = setting.width, .height = setting.height});
  std::map<std::string, int> shot;
  int number = 0;
  const auto visit = [&](const engine::SceneObject&, const std::string& path) {
    if (std::ranges::find(kChanged, path) == std::end(kChanged)) return;
    std::string name = path.substr(path.rfind('/') + 1);
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "_%02d_", ++number);
    const engine::Texture picture = shots.Take(std::string(setting.language) + prefix + name);
    if (Drawn(picture)) ++shot[path];
  };
  const SweepResult result = SweepEveryScreen(setting, visit);
  for (const std::string& problem : result.problems) ADD_FAILURE() << problem;
  for (const char* path : kChanged) EXPECT_GT(shot[path], 0) << path << " was not drawn";
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ChangedScreens, testing::Values("English", "Spanish"));

}  // namespace
}  // namespace layout
