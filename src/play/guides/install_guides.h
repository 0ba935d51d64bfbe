#pragma once

namespace play {

// Registers the guides' settings and the tutorial's hand.
void InstallGuides();

}  // namespace play
