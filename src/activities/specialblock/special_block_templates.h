#pragma once

namespace activities {

// The special block's dialog, built in code.
void RegisterSpecialBlockTemplates();

}  // namespace activities
