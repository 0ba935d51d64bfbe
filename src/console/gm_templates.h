#pragma once

namespace console {

// "Prefabs/GM/GMLayer" and its parts.
void RegisterGMTemplates();

}  // namespace console
