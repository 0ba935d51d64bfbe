// Bundle containers: ZIP archives as downloaded, every file of which is read.
#include <typeindex>

#include "engine/asset_bundle.h"
#include "support/target.h"

void fuzz::Target(std::string_view input) {
  const auto bundle = engine::AssetBundle::FromMemory("fuzz", std::string(input));
  if (!bundle) return;
  for (const auto& asset : bundle->LoadAllAssets(typeid(engine::TextAsset)))
    if (!asset) std::abort();
  bundle->ReadBytes("data.csv");
  bundle->Unload();
}
