#pragma once
// The twelve steps that take the game from an empty process to the home screen.
#include <functional>
#include <vector>

#include "engine/component.h"
#include "shell/boot/loading_step.h"

namespace shell {

class ApplicationLoader {
 public:
  // Pushes the steps on the LoadingManager as one process.
  static void StartLoading(std::function<void()> callback);
  static std::vector<LoadingStep> GetLoaders();

  // In order; the third is AssetBundleUpdateProcessor::LoadVersionInfo. Elsewhere: co_await RunStep(step).
  static LoadingStep InitDataCenter();
  static LoadingStep InitSDKs();  // once per run of the program
  static LoadingStep InitLayers();
  static LoadingStep LoadPreloadAssetBundles();
  static LoadingStep LoginDataCenter();
  static LoadingStep InitAdSDK();  // once per run of the program
  static LoadingStep InitManagers();
  static LoadingStep InitUserlabel();
  static LoadingStep LoadConfig(engine::Component* runner);
  static LoadingStep InitIAP();
  static LoadingStep PostProcessData();

  static void UpdateUserSetLabelInfo();
  static void InitAdQuality();
};

}  // namespace shell
