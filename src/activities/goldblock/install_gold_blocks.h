#pragma once

namespace activities {

// The gold-block activity's tables, manager, look, ports, screens and home entrance.
void InstallGoldBlocks();

}  // namespace activities
