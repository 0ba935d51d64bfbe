#pragma once

namespace data {

// Gives the foundation's requests the stored token and starts listening for the saves of sign-ins.
void InstallSync();

}  // namespace data
