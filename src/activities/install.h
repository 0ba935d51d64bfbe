#pragma once

namespace activities {

// Registers the live activities' tables, managers, templates, ports and home entrances with the running engine.
void Install();

}  // namespace activities
