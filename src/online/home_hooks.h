#pragma once
// What the home screen asks of this layer. The home screen's pop-up hooks call these.
namespace online {

// When the home screen starts: the energy gifts waiting for the player, under "GetEnergyLayer_GetEnergy".
void RequestHomeInbox();
// The last step of the home screen's rebuilding of its pop-up queue: the held notice goes first.
void QueueHomeNotice();

}  // namespace online
