/*
 * Puts one poster under its object at start. The configured ids are looked up as table rows, the
 * rows found are shuffled, and the first one's template is instantiated in place of the
 * placeholder.
 */
#include "screens/home/poster_show.h"

#include "data/config/config_manager.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/scene_object.h"
#include "foundation/helpers/list_extend.h"
#include "screens/home/background_tables.h"
#include "shell/assets/asset_ref.h"
#include "shell/widgets/transform_extend.h"

namespace screens {

void PosterShow::OnStarted() {
  if (showPosterIds_.empty()) return;
  // The template's placeholder.
  if (!Object().Children().empty()) shell::TransformExtend::DestroySelf(Object().Children().front().get());
  const auto* table = data::ConfigManager::GetConfig<PosterDataConfig>();
  std::vector<const PosterData*> rows;
  for (const int id : showPosterIds_) {
    const PosterData* row = table ? table->FindRow(id) : nullptr;
    if (row)
      rows.push_back(row);
    else
      engine::Log::Error("PosterData: no row " + std::to_string(id));
  }
  // Missing ids were left out of the draw: with ids 1, 2, 3 and no row 2, the poster is 1 or 3.
  if (rows.empty()) return;
  foundation::ListExt::Shuffle(rows);
  const auto poster = rows.front()->PosterAsset ? rows.front()->PosterAsset->Load<engine::Template>() : nullptr;
  if (poster) poster->Instantiate(&Object());
}

}  // namespace screens
