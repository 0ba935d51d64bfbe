#pragma once

namespace activities {

// Its tables, templates, home entrance and home pop-up steps.
void InstallVictories();

}  // namespace activities
