#pragma once

namespace economy {

// "BoosterBox" and "BoosterDescriptionBox".
void RegisterBoosterTemplates();

}  // namespace economy
