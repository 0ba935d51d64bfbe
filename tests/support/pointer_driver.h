#pragma once
// Plays the player's finger: real pointer events through the headless backend, one frame each.
// Points are screen coordinates (origin bottom-left).
#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene_object.h"

namespace testing_support {

// The last active node whose path ends with these segments ("Ok", "PauseDialog/Root/Ok"), or null.
engine::SceneObject* FindNode(std::string_view pathEnd);
// Every active node whose path ends so, in the order of the tree.
std::vector<engine::SceneObject*> FindNodes(std::string_view pathEnd);
// The text of the label on or below that node; empty when there is none.
std::string TextAt(std::string_view pathEnd);
glm::vec2 ScreenCenter(const engine::SceneObject& node);

void PressAt(glm::vec2 point, int pointerId = 0);
void MoveTo(glm::vec2 point, int pointerId = 0);
void ReleaseAt(glm::vec2 point, int pointerId = 0);
void CancelAt(glm::vec2 point, int pointerId = 0);
void ClickAt(glm::vec2 point);
void Drag(glm::vec2 from, glm::vec2 to, int steps = 4);

// Whether a touch at the node's centre would reach it (or a child), and something there takes touches.
bool Reaches(const engine::SceneObject* node);
// Clicks the node's centre, whatever lies there. True when the node (or a child) is what took the touch.
bool Click(engine::SceneObject* node);
bool Click(std::string_view pathEnd);
// Drags from the node's centre; false when there is no such node.
bool DragBy(std::string_view pathEnd, glm::vec2 offset, int steps = 4);

}  // namespace testing_support
