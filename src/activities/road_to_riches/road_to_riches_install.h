#pragma once

namespace activities {

// Its tables, its data initialisation, its templates and its home entrance.
void InstallRoadToRiches();

}  // namespace activities
