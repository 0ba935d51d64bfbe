#pragma once
// A headless engine whose package holds the bundles a test describes.
#include <map>
#include <string>

#include "engine/files.h"
#include "engine/settings.h"
#include "packbundles/bundle_packer.h"
#include "shell/assets/asset_bundle_manager.h"
#include "support/headless_engine.h"

namespace testing_support {

// A bundle whose one text asset "a" holds `text`.
inline tools::BundleSource TextBundle(const std::string& text, std::vector<std::string> dependencies = {}) {
  return {{{"a.txt", text}}, std::move(dependencies)};
}

struct PackedBundles {
  TempDir dir;
  tools::BundleSet package;
  std::unique_ptr<engine::Engine> engine;

  std::filesystem::path PackageDir() const { return dir.Path() / "package"; }
  // Packs `package` and starts the program, anew if it runs, over the same data folder.
  shell::AssetBundleManager& Start() {
    engine.reset();
    package.WritePackage(PackageDir());
    engine = std::make_unique<engine::Engine>(
        std::make_unique<engine::HeadlessBackend>(),
        engine::EngineConfig{.folders = engine::Folders::Under(dir.Path() / "data", PackageDir()), .randomSeed = 1});
    engine::Service<engine::Settings>().Set("BundleKey", package.cipherKey);
    shell::OpenBundles();
    return Bundles();
  }

  static shell::AssetBundleManager& Bundles() { return shell::AssetBundleManager::Instance(); }
  void Frames(int count, double dt = 1.0 / 60) {
    while (count-- > 0) engine->Step(dt);
  }
  // The text of a TextBundle, leaving no reference behind; "(none)" when it does not load.
  static std::string TextOf(const std::string& bundle) {
    const auto asset = Bundles().LoadAsset<engine::TextAsset>(bundle, "a");
    if (asset) Bundles().UnloadAssetBundle(bundle);
    return asset ? asset->text : "(none)";
  }
};

}  // namespace testing_support
