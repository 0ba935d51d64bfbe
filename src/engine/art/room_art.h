#pragma once
// The shop the shelves hang in, and the camera that looks at them.
#include <string_view>

#include "engine/scene3d/camera.h"
#include "engine/scene3d/mesh.h"

namespace engine::art {

std::vector<std::string_view> RoomNames();
// A backdrop with its light painted in; null for an unknown name.
MeshPtr BuildRoomMesh(std::string_view name);
// A new child that shows the room, built on the spot.
SceneObject& AddRoom(SceneObject& parent, std::string_view name);

// Adds the main camera and the light. The camera stands high on the +Z side and sees the plane z = 0 undistorted,
// 15.5 units wide at 9:16 with the origin in the middle; +X is to the left.
Camera& AddShelfCamera(SceneObject& parent);

}  // namespace engine::art
