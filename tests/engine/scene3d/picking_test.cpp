/*
 * Rays are cast against box colliders, and cameras turn window points into rays and back. The
 * first tests place boxes along +Z and check which one is hit and how far away; the others send
 * rays through known window points and see where they cross a plane in front of the camera. The
 * last compares these conversions with the matrices used for drawing, so that a touch lands on
 * what is seen there.
 */
#include <gtest/gtest.h>

#include "engine/scene3d/camera.h"
#include "engine/scene3d/physics.h"
#include "support/headless_engine.h"
#include "support/near_vector.h"

namespace engine {
namespace {

using testing_support::Near;

class Picking : public testing::Test {
 protected:
  BoxCollider* AddBox(const std::string& name, glm::vec3 position, const char* layer = "Shelf") {
    SceneObject* object = world_->CreateObject(name);
    object->SetLayer(NameToLayer(layer));
    object->GetTransform().SetLocalPosition(position);
    // The box is 2 wide around its object, so one at z = 10 has its front face at z = 9.
    return object->AddComponent<BoxCollider>(Bounds{glm::vec3(0.f), glm::vec3(2.f)});
  }
  Camera& AddCamera(const Lens& lens) { return *world_->CreateObject("Camera")->AddComponent<Camera>(lens); }

  testing_support::HeadlessEngine world_;
  const LayerMask shelves_ = MaskOf(NameToLayer("Shelf"));
};

TEST_F(Picking, RayFindsTheNearestBoxOfItsLayersWithinItsLength) {
  AddBox("far", {0, 0, 20});
  AddBox("near", {0, 0, 10});
  AddBox("twin", {0, 0, 10});
  AddBox("other", {0, 0, 5}, "Default");
  AddBox("hidden", {0, 0, 3})->Object().SetActive(false);
  // Like the inactive box, this one would be the nearest hit at distance 2 if it still took part.
  world_->DestroyImmediate(&AddBox("gone", {0, 0, 3})->Object());

  // A ray touching a face counts as a hit (x = 1), and so does a length that just reaches it. A
  // box that contains the ray's start is passed over: from z = 10 the hit is "far", at 19 - 10 =
  // 9.
  const struct {
    const char* what;
    Ray ray;
    float length;
    LayerMask layers;
    std::string hit;
    float distance;
  } cases[] = {
      {"nearest, first of a tie", {{0, 0, 0}, {0, 0, 1}}, 200, shelves_, "near", 9},
      {"every layer", {{0, 0, 0}, {0, 0, 1}}, 200, kAllLayers, "other", 4},
      {"just long enough", {{0, 0, 0}, {0, 0, 1}}, 9, shelves_, "near", 9},
      {"too short", {{0, 0, 0}, {0, 0, 1}}, 8.99f, shelves_, "", 0},
      {"direction of any length", {{0, 0, 0}, {0, 0, 5}}, 200, shelves_, "near", 9},
      {"along a face", {{1, 0, 0}, {0, 0, 1}}, 200, shelves_, "near", 9},
      {"beside", {{1.01f, 0, 0}, {0, 0, 1}}, 200, shelves_, "", 0},
      {"pointing away", {{0, 0, 0}, {0, 0, -1}}, 200, shelves_, "", 0},
      {"from inside", {{0, 0, 10}, {0, 0, 1}}, 200, shelves_, "far", 9},
      {"from behind", {{0, 0, 30}, {0, 0, -1}}, 200, shelves_, "far", 9},
  };
  for (const auto& c : cases) {
    const auto hit = Raycast(c.ray, c.length, c.layers);
    EXPECT_EQ(hit ? hit->collider->Object().Name() : "", c.hit) << c.what;
    EXPECT_FLOAT_EQ(hit ? hit->distance : 0, c.distance) << c.what;
  }

  std::array<RaycastHit, 2> buffer;
  // Three boxes lie on the ray but the buffer holds two, so the count stops there. The hits are
  // not sorted by distance: the farthest box comes first.
  ASSERT_EQ(RaycastAll({}, buffer, 200, shelves_), 2u);
  EXPECT_EQ(buffer[0].collider->Object().Name(), "far");
}

TEST_F(Picking, BoxFollowsItsObjectsScaleAndRotation) {
  Transform& transform = AddBox("plank", {0, 0, 10})->Object().GetTransform();
  transform.SetLocalScale({4, 1, 1});
  // The quarter turn lays the stretched axis along the ray: the half length of 4 puts the front at
  // 10 - 4 = 6, while the width across is 2 again, so the ray at x = 2 misses.
  transform.SetLocalEulerAngles({0, 90, 0});
  const auto hit = Raycast({}, 200);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->distance, 6, 1e-4);
  EXPECT_TRUE(Near(hit->point, {0, 0, 6}));
  EXPECT_FALSE(Raycast({{2, 0, 0}, {0, 0, 1}}, 200));

  // A scale of zero has no inverse to bring the ray into the box's own space; it has to end as a
  // miss.
  transform.SetLocalScale({0, 0, 0});
  EXPECT_FALSE(Raycast({}, 200));
}

TEST_F(Picking, RaysThroughTheWindowEdgesSpanTheView) {
  // At 90 degrees the half height at distance 16 is 16 * tan(45) = 16, and 9 across in a 720 x
  // 1280 window. A shift of -1 lowers the view by one half height, so the top edge meets y = 0.
  const Camera& perspective = AddCamera({.fieldOfView = 90});
  const Camera& flat = AddCamera({.orthographic = true, .orthographicSize = 16});
  const Camera& shifted = AddCamera({.fieldOfView = 90, .shift = {0, -1}});
  const struct {
    const Camera& camera;
    glm::vec2 screen, at16;
  } cases[] = {
      {perspective, {360, 640}, {0, 0}}, {perspective, {0, 0}, {-9, -16}}, {perspective, {720, 1280}, {9, 16}},
      {perspective, {720, 0}, {9, -16}}, {flat, {0, 1280}, {-9, 16}},      {shifted, {360, 1280}, {0, 0}},
  };
  for (const auto& c : cases) {
    const Ray ray = c.camera.ScreenPointToRay(c.screen);
    // Solving for z = 16 works for any ray origin and direction length, which the flat camera and
    // the perspective ones need not share.
    EXPECT_TRUE(Near(ray.PointAt((16 - ray.origin.z) / ray.direction.z), {c.at16, 16}));
  }
}

TEST_F(Picking, AViewWithANarrowestShapeKeepsItsWidthAndCentreOnANarrowerWindow) {
  world_.backend->SetWindowSize(1080, 2340);
  const Camera& kept = AddCamera({.fieldOfView = 90, .shift = {0, -1}, .minAspect = 9.f / 16});
  // Without a narrowest shape the height stays and the width gives way: 16 * 1080 / 2340 = 7.3846
  // to each side.
  const Camera& plain = AddCamera({.fieldOfView = 90, .shift = {0, -1}});
  // Taller by 9/16 over 1080/2340: the height grows from 32 to 39 around the centre at (0, -16).
  const struct {
    const Camera& camera;
    glm::vec2 screen, at16;
  } cases[] = {
      {kept, {0, 1170}, {-9, -16}},  {kept, {1080, 1170}, {9, -16}}, {kept, {540, 2340}, {0, 3.5f}},
      {kept, {540, 0}, {0, -35.5f}}, {plain, {0, 1170}, {-7.3846f, -16}}, {plain, {540, 2340}, {0, 0}},
  };
  for (const auto& c : cases) {
    const Ray ray = c.camera.ScreenPointToRay(c.screen);
    EXPECT_TRUE(Near(ray.PointAt((16 - ray.origin.z) / ray.direction.z), {c.at16, 16}, 0.001f))
        << c.screen.x << ", " << c.screen.y;
  }
  const glm::vec3 world(2, -1, 3);
  const glm::vec4 clip = kept.ProjectionMatrix() * kept.ViewMatrix() * glm::vec4(world, 1);
  const glm::vec3 screen = kept.WorldToScreenPoint(world);
  // Dividing by w gives -1 to 1 across the window; adding 1 and multiplying by half the window
  // size gives pixels. Depth is copied from the result, so only x and y are compared.
  EXPECT_TRUE(Near({(glm::vec2(clip) / clip.w + 1.f) * glm::vec2(540, 1170), screen.z}, screen, 0.01f));
}

TEST_F(Picking, ScreenPointsAgreeWithTheMatricesThatDraw) {
  for (const bool orthographic : {false, true}) {
    // Shift, position and a tilt are combined so that a wrong sign or order in any of them shows
    // up.
    Camera& camera = AddCamera({.orthographic = orthographic, .shift = {0.2f, -0.7f}});
    camera.Object().GetTransform().SetLocalPosition({1, 6, 20});
    camera.Object().GetTransform().SetLocalEulerAngles({10, 175, 0});
    const glm::vec3 world(2, -1, 3);

    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), world));
    const glm::vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * glm::vec4(world, 1);
    EXPECT_TRUE(Near({(glm::vec2(clip) / clip.w + 1.f) * glm::vec2(360, 640), screen.z}, screen, 0.01f));
    // The point must also lie between the near and far planes, or it would be clipped when drawn.
    EXPECT_LT(std::abs(clip.z), clip.w);
  }
}

}  // namespace
}  // namespace engine
