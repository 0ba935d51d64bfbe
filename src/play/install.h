#pragma once

namespace play {

// Registers the play scene's tables, templates, hooks and ports.
void Install();

}  // namespace play
