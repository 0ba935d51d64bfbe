#pragma once
// Bundle references that are given back together.
#include <map>
#include <string>

#include "engine/component.h"

namespace shell {

// The bundles that one owner has taken; whatever is left goes back with the recorder.
class AssetBundleRecorder {
 public:
  AssetBundleRecorder() = default;
  AssetBundleRecorder(const AssetBundleRecorder&) = delete;
  AssetBundleRecorder& operator=(const AssetBundleRecorder&) = delete;
  ~AssetBundleRecorder() { UnloadAll(); }

  void RecordAssetBundle(const std::string& name) { ++loadedAssetBundles_[name]; }
  void UnloadAll();

 private:
  std::map<std::string, int> loadedAssetBundles_;
};

// Releases the recorded bundles when its object is destroyed.
class AssetBundleAutoReleaser : public engine::Component {
 public:
  static void AutoReleaseAssetBundle(engine::SceneObject& object, const std::string& bundleName);

  AssetBundleRecorder& Recorder() { return recorder_; }
  void OnDestroyed() override { recorder_.UnloadAll(); }

 private:
  AssetBundleRecorder recorder_;
};

}  // namespace shell
