#pragma once
// The settings screen the tab bar opens: the same switches and language list, a sign-in entry, and a theme button
// shown only inside the festival window, with a mark while the theme is in use.
#include "screens/settings/settings_control.h"

namespace screens {

class SettingView final : public SettingsControl {
 public:
  static constexpr float kClosedListHeight = 60;
  static constexpr float kOpenListHeight = 240;

  SettingView(engine::SceneObject* panel, Parts parts, engine::Handle<engine::SceneObject> usingTheme)
      : SettingsControl(panel, std::move(parts)), _usingTheme(std::move(usingTheme)) {}

  // Changes the theme; the button is no switch.
  void ClickBtnTheme(shell::MButton* button) override;
  void ClickBtnMusic(shell::MButton* button) override;

  void OnStarted() override;

 private:
  void ShowThemeMark();

  engine::Handle<engine::SceneObject> _usingTheme;
};

// The rename entry shows unless the player chose a name of their own (one not beginning with "Player").
bool RenameOffered();

}  // namespace screens
