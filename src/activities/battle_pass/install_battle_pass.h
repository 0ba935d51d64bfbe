#pragma once

namespace activities {

// The battle pass's tables, managers, templates, ports, home entrance and pop-up steps.
void InstallBattlePass();

}  // namespace activities
