#pragma once

namespace play {

// Hides the HUD and opens the dialogs that are due after a win, each as the one before closes; the
// victory dialog comes last.
void OpenWinDialogQueue();

}  // namespace play
