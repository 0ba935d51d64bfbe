#pragma once
// Opens a dialog on the dialog layer and runs a call once it has gone.
#include <functional>
#include <string>

namespace shell {
class LayerContent;
}

namespace screens {

// Null, and no call, when the path has no template.
shell::LayerContent* OpenPopUp(const std::string& path, std::function<void()> onClosed = nullptr);

}  // namespace screens
