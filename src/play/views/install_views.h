#pragma once

namespace play {

// Registers what the views are made from, and lets the model reach them.
void InstallViews();

}  // namespace play
