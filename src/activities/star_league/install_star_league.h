#pragma once

namespace activities {

// The league's tables, data initialisation, start-up hook, save-merge refresh and screens.
void InstallStarLeague();
// The tables and constants alone, for the data checks.
void AttachStarLeagueConfigs();

}  // namespace activities
