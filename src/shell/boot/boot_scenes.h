#pragma once
// The two engine scenes and the loading screen's template.

namespace shell {

// The program starts with the first, which loads the second.
inline constexpr const char* kLogoScene = "LogoScene";
inline constexpr const char* kMainScene = "MainScene";
inline constexpr const char* kLoadingScreen = "LoadingScene";

// Registers them, and the screens' part in a reload of the game.
void InstallBootScenes();

}  // namespace shell
