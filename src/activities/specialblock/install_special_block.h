#pragma once

namespace activities {

// The special reward block's tables, manager, dialog and ports.
void InstallSpecialBlock();

}  // namespace activities
