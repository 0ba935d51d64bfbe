#pragma once

namespace store {

// The gift offers: their tables, the manager behind play::GiftPort, the dialogs and the home gift buttons.
void InstallGifts();

}  // namespace store
