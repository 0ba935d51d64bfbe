#pragma once
// The gold-block activity's screens, built in code.
namespace engine {
class SceneObject;
}

namespace activities {

// Fills home's GoldBlock slot with the bar.
void BuildGoldBlockBar(engine::SceneObject& slot);
void RegisterGoldBlockTemplates();

}  // namespace activities
