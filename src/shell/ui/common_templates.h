#pragma once

namespace shell {

// The waiting dialog, the tips and the message boxes.
void RegisterCommonTemplates();

}  // namespace shell
