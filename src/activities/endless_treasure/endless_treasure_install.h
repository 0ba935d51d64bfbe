#pragma once

namespace activities {

// Its tables, its data initialisation, its templates, home entrance and pop-up step.
void InstallEndlessTreasure();

}  // namespace activities
