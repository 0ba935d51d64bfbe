#pragma once
// Sets the process up when the main scene is created, and opens the loading screen.
#include <string>

#include "engine/component.h"

namespace shell {

class InitManager final : public engine::Component {
 public:
  // The loading screen's template below "Prefabs/Scenes/".
  explicit InitManager(std::string sLoadScene) : sLoadScene_(std::move(sLoadScene)) {}

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void UpdateVersionData(const std::string& file);

  std::string sLoadScene_;
  bool consoleWasEnabled_ = false;
};

}  // namespace shell
