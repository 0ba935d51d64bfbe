/*
 * Lists the store's screens as stages, each a template path, the place it is opened from and a
 * function that opens it and returns the popup layer's content. StoreStages puts two fixed stages
 * first and lets AddGifts append one for each row of the gift table. The table is read while the
 * list is built; the openers run later.
 */
#include "data/config/config_manager.h"
#include "engine/services.h"
#include "layout/screen_stages.h"
#include "shell/ports/store_port.h"
#include "shell/ui/layer_enum.h"
#include "store/gifts/gift_manager.h"
#include "shell/ui/scene_mgr.h"
#include "store/screens/store_dialog.h"
#include "store/screens/store_multiple_coming.h"

namespace layout {
namespace {

using engine::SceneObject;

// Every offer of the gift table in the dialog its row names.
void AddGifts(std::vector<Stage>& stages) {
  const auto* gifts = data::ConfigManager::GetConfig<store::GiftConfig>();
  // Without the gift table the list simply keeps its two fixed stages.
  if (!gifts) return;
  for (const store::Gift& gift : gifts->Rows()) {
    // Copied so that the opener, which runs after this loop, holds no reference to the row.
    const int id = gift.Id;
    stages.push_back({"Prefabs/UI/Gift/" + gift.PopTemplate,
                      Where::Home,
                      [id](const Wait&) -> SceneObject* {
                        store::GiftManager& manager = store::GiftManager::Instance();
                        // The offer is asked for by a text that ends in the row's id: id 12 gives
                        // "0:0:12". No offer means no content, hence the nullptr below.
                        const std::vector<store::GiftData> offers = manager.GetGiftIds("0:0:" + std::to_string(id));
                        if (offers.empty()) return nullptr;
                        manager.PopGift(offers.front(), nullptr);
                        return ContentOf(shell::LayerEnum::Popup);
                      }});
  }
}

}  // namespace

std::vector<Stage> StoreStages() {
  std::vector<Stage> stages = {
      {store::StoreDialog::kPopPath, Where::Home,
       [](const Wait&) {
         engine::Service<shell::StorePort>().PopStoreDialog(false, false);
         return ContentOf(shell::LayerEnum::Popup);
       }},
      // Nothing in the game opens it: on the popup layer, as a pop-up is opened.
      {store::StoreMultipleComing::kPath, Where::Home,
       [](const Wait&) {
         shell::SceneMgr::AddTopNode(store::StoreMultipleComing::kPath);
         return ContentOf(shell::LayerEnum::Popup);
       }},
  };
  AddGifts(stages);
  return stages;
}

}  // namespace layout
