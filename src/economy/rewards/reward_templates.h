#pragma once

namespace engine {
class SceneObject;
}

namespace economy {

// The rewards dialog, its chests and the rewards tip.
void RegisterRewardTemplates();
// The rewards tip's template, for features that open it under a path of their own.
void BuildRewardsTip(engine::SceneObject& root);

}  // namespace economy
