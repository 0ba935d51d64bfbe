#pragma once

namespace play {

// Why a level was given free uses of a prop: the argument of the message "AddFreeProp".
enum class AddFreePropType { None, GoldRevive, SimpleBooster, UnlockLevel };

}  // namespace play
