#pragma once

namespace economy {

// The prop purchase dialogs.
void RegisterPropDialogTemplates();

}  // namespace economy
