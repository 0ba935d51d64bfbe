#pragma once
// The loading step that asks the patch server for a newer bundle set and runs the update as a nested process.
#include <memory>
#include <string>

#include "engine/handle.h"
#include "shell/boot/loading_step.h"

namespace shell {

struct UpdateInfo;

class AssetBundleUpdateProcessor : public engine::Lifetimed {
 public:
  // Below the setting "PatchUrl", by default the game service's "/patch/". Empty when there is neither.
  static std::string GetUpdateServerRoot();
  static LoadingStep LoadVersionInfo();
  static LoadingStep CheckUpdate();

 private:
  void OnUpdateNeeded(uint32_t totalSize);
  void OnOneUpdated(const UpdateInfo& info);
  void UpdateFinished() { updateFinished_ = true; }

  float updateProgress_ = 0;
  bool updateFinished_ = false;
};

}  // namespace shell
