#pragma once

namespace activities {

// The pig-bank button of the home screen, shown while the bank is unlocked.
void RegisterPigBankEntrance();

}  // namespace activities
