#pragma once

namespace activities {

// The wheel's two looks, "TurntableDialog0" and "TurntableDialog1", built in code.
void RegisterTurntableTemplates();

}  // namespace activities
