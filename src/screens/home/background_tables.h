#pragma once
// The home backgrounds and the posters.
#include <string>

#include "data/config/cells.h"
#include "data/config/const_config.h"
#include "data/config/table_config.h"

namespace screens {

struct BackgroundConst : data::ConstConfig<BackgroundConst, "BackgroundConst"> {
  CONFIG_FIELDS((int, MainSceneSkinReplaceIsOpen),       // 1 rotates the backgrounds
                (int, MainSceneSkinReplaceUnlockLevel),  // highest passed level from which they rotate
                (int, MainSceneSkinControl),             // passed levels per background
                (data::IntList, MainSceneSkinGroup),     // BackGroundResource ids in rotation order
                (std::string, MainSceneSkinDefault))
};

struct BackGroundResource {
  // Path: the bundle, and after its last "/" the asset.
  CONFIG_FIELDS((int, Id), (std::string, Path), (std::string, Description), (std::string, Des))
};
class BackGroundResourceConfig : public data::TableConfig<BackGroundResource, "BackGroundResource"> {};

struct PosterData {
  CONFIG_FIELDS((int, Id), (std::string, Name), (data::AssetCell, PosterAsset))
};
class PosterDataConfig : public data::TableConfig<PosterData, "PosterData"> {};

}  // namespace screens
