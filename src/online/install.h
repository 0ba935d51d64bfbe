#pragma once

namespace online {

// Puts the guest sign-in behind the lower layers' ports.
void Install();

}  // namespace online
