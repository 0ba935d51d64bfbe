#pragma once

namespace engine {

// The application's version text: the "client-version" header, and the folder of its patches.
inline constexpr const char* kAppVersion = "1.0.0";

}  // namespace engine
