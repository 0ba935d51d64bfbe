/*
 * Two tests drive TeamUtils::ShowFlayItemAnim on a headless engine: one follows the flying icon
 * from its creation to its destruction, the other takes the item's template away and expects the
 * callback without a flight. Both open the shipped bundles and run the two Install calls before
 * they build the scene, and both count callback runs in a local integer captured by reference.
 */
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "engine/ui/image.h"
#include "online/install.h"
#include "online/team/team_utils.h"
#include "shell/install.h"
#include "support/config_fixture.h"
#include "support/headless_engine.h"

namespace online {
namespace {

using testing_support::HeadlessEngine;

TEST(TeamUtils, FliesThePropsIconFromOriginToDestinationAndThenGoes) {
  HeadlessEngine game;
  testing_support::OpenShippedBundles();
  shell::Install();
  Install();
  engine::SceneObject& root = *game->CreateObject("Root");
  root.GetTransform().SetWorldPosition({100, 100, 0});
  engine::SceneObject& origin = *root.AddChild("Origin");
  engine::SceneObject& destination = *root.AddChild("Destination");
  origin.GetTransform().SetLocalPosition({-50, 0, 0});
  destination.GetTransform().SetLocalPosition({200, 300, 0});

  int landed = 0;
  TeamUtils::ShowFlayItemAnim(root, origin, destination, data::PropID::Energy, [&] { ++landed; });
  // The new item is looked for as root's last child. Had nothing been spawned, Destination would
  // be last, which the assertion below rules out.
  engine::SceneObject* item = root.Children().back().get();
  ASSERT_NE(item, &destination);
  EXPECT_EQ(item->GetComponent<engine::Image>()->GetSprite(),
            engine::Service<engine::Resources>().Load<engine::Sprite>("Sprites/Icon/prop2"));
  // Taken while the item is alive: the handle can still be tested after the destruction, when the
  // raw pointer would dangle.
  engine::Handle<engine::SceneObject> flying(item);
  // Ten frames end within the flight and seventy lie beyond it, so a callback run at launch would
  // be caught here.
  game.Frames(10);
  EXPECT_EQ(landed, 0);
  game.Frames(60);
  EXPECT_EQ(landed, 1);
  EXPECT_FALSE(flying);
}

}  // namespace
}  // namespace online

namespace online {
namespace {

TEST(TeamUtils, WithoutTheFlyingItemTheCallbackRunsAtOnce) {
  testing_support::HeadlessEngine game;
  testing_support::OpenShippedBundles();
  shell::Install();
  Install();
  engine::Service<engine::Resources>().Register(TeamUtils::kFlyItemPath, std::shared_ptr<engine::Template>());
  engine::SceneObject& root = *game->CreateObject("Root");
  int landed = 0;
  TeamUtils::ShowFlayItemAnim(root, *root.AddChild("Origin"), *root.AddChild("Destination"), data::PropID::Money,
                              [&] { ++landed; });
  EXPECT_EQ(landed, 1);
  // Origin and Destination alone, so this path added no item to root.
  EXPECT_EQ(root.Children().size(), 2u);
}

}  // namespace
}  // namespace online
