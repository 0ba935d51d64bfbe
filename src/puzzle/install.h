#pragma once

namespace puzzle {

// Registers the puzzle's configuration files, data initialisation and shelf layouts.
void Install();

}  // namespace puzzle
