#pragma once

namespace economy {

// The purchase dialogs of props and of energy.
void RegisterPropDialogTemplates();

}  // namespace economy
