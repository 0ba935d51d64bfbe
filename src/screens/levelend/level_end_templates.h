#pragma once
// The looks of the dialogs that pause or end a level.

namespace engine {
class SceneObject;
}

namespace screens {

// The level stays faintly visible behind these dialogs.
inline constexpr float kLevelEndMaskAlpha = 0.8f;

void BuildVictoryDialog(engine::SceneObject& root);
void BuildFailureDialog(engine::SceneObject& root);

void RegisterLevelEndTemplates();
// The victory panel's bar toward the next goods unlock.
void AddUnlockProgress(engine::SceneObject& parent);

}  // namespace screens
