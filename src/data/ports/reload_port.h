#pragma once

namespace data {

// The screens' part in a reload of the game.
class ReloadPort {
 public:
  virtual ~ReloadPort() = default;

  // Closes the dialog layer, empties the pop-up queue and closes the home screen.
  virtual void CloseScreens() {}
  // Opens "LoadingScene", which runs the loading sequence again.
  virtual void OpenLoadingScreen() {}
};

}  // namespace data
