#pragma once
#include "engine/scene_object.h"

namespace play {

class ComboWordCreate;
class GameStageProgress;

// The HUD and the dialog that explains stages.
void RegisterHudTemplates();

// The larger pieces of the HUD's template.
ComboWordCreate* AddComboWords(engine::SceneObject& root);
// The bar goes into `node`, the banner of a passed stage across the middle of `root`.
GameStageProgress* AddStageProgress(engine::SceneObject& root, engine::SceneObject& node);
void BuildStageInGuideDialog(engine::SceneObject& root);

}  // namespace play
