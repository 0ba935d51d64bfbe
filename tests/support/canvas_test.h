/*
 * Builds small UI scenes for tests: the fixture holds an engine and a root canvas, its static
 * helpers hang nodes and graphics below a given parent, and the matcher compares points with a
 * tolerance.
 */
#pragma once
// A test with a root canvas on a 720 x 1280 headless screen, whose centre is (360, 640).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "support/headless_engine.h"
#include "support/pointer_driver.h"

namespace testing_support {

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "is (" << arg.x << ", " << arg.y << ")";
  // The bound is strict and applies to each axis: for x = 360, 360.005 matches and 360.02 does
  // not.
  return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f;
}

class CanvasTest : public ::testing::Test {
 protected:
  static engine::SceneObject* AddNode(engine::SceneObject* parent, glm::vec2 position = {0, 0},
                                      glm::vec2 size = {100, 100}, std::string name = "Node") {
    engine::SceneObject* node = parent->AddChild(std::move(name));
    node->MakeRect().SetAnchoredPosition(position);
    node->Rect()->SetSizeDelta(size);
    return node;
  }

  // A node that draws a white rectangle and catches touches.
  static engine::SceneObject* AddBox(engine::SceneObject* parent, glm::vec2 position = {0, 0},
                                     glm::vec2 size = {100, 100}, std::string name = "Box") {
    // AddComponent yields the Graphic, so Object() leads back to the node.
    return &AddNode(parent, position, size, std::move(name))->AddComponent<engine::Graphic>()->Object();
  }

  static engine::UiMesh MeshOf(engine::Graphic* graphic) {
    engine::UiMesh mesh;
    graphic->BuildMesh(mesh);
    return mesh;
  }

  static constexpr glm::vec2 kCenter{360, 640};

  // Must stay declared before canvas: members are initialised in this order, so the engine is
  // built before CreateRoot runs.
  HeadlessEngine game;
  engine::SceneObject* canvas = &engine::Canvas::CreateRoot("Canvas")->Object();
};

}  // namespace testing_support
