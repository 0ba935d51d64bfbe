#pragma once
// The 3D templates of the play scene: its camera, the rooms, the goods and their dress, the collector's platform.

namespace play {

inline constexpr char kPlayCameraResource[] = "Prefabs/Scenes/PlayCamera";

void RegisterSceneTemplates();

}  // namespace play
