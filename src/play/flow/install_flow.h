#pragma once

namespace play {

// Registers the game manager's and the revive's tables, hooks and templates.
void InstallFlow();

}  // namespace play
