#pragma once

namespace activities {

// The pig-bank button of the home screen, shown while the bank is unlocked, and the star chest's widget.
void RegisterSavingsEntrances();

}  // namespace activities
