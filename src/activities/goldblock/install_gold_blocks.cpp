/*
 * Wires the gold-block feature into the engine: config tables, manager start-up, ports, templates,
 * the home entrance and two steps of the home popup queue. RefreshBar, QueueProgress and QueueBox
 * ask the manager each time whether the activity is open, so no open state is kept here. InitData
 * and the effects wait for the data-initialisation callback instead of running during the install.
 */
#include "activities/goldblock/install_gold_blocks.h"

#include <memory>

#include "activities/goldblock/gold_block_box.h"
#include "activities/goldblock/gold_block_progress_bar.h"
#include "activities/goldblock/gold_block_templates.h"
#include "activities/goldblock/gold_look.h"
#include "activities/goldblock/gold_ports.h"
#include "activities/goldblock/gold_product_manager.h"
#include "data/config/config_manager.h"
#include "engine/services.h"
#include "screens/ports/home_entrances.h"

namespace activities {
namespace {

using screens::HomeVisit;

// The level info is asked for only once the activity is known to be open; the bar needs both
// answers to be positive.
bool RefreshBar(HomeVisit&) {
  GoldProductManager& manager = GoldProductManager::Instance();
  return manager.CheckGoldBlockActivityIsOpening() && manager.GetGoldBlockActivityInfoByLevel();
}

// The bar's fill goes first; the home queue goes on when it ends.
void QueueProgress(HomeVisit&) {
  GoldBlockProgressBar* bar = GoldBlockProgressBar::Current();
  if (!bar || !GoldProductManager::Instance().CheckGoldBlockActivityIsOpening() || !bar->HasCollectAnimation()) return;
  HomeVisit::PushFront({bar, [bar] { bar->PlayProgressAnimation(nullptr); }, "GoldBlockProgress"});
}

void OpenBox() { GoldBlockBox::Open(); }

// Only a first opening queues the box, and it goes to the back, behind popups already waiting,
// while QueueProgress goes to the front.
void QueueBox(HomeVisit&) {
  GoldProductManager& manager = GoldProductManager::Instance();
  if (!manager.CheckGoldBlockActivityIsOpening() || !manager.IsFirstOpenActivity()) return;
  HomeVisit::PushBack(OpenBox);
}

}  // namespace

void InstallGoldBlocks() {
  data::ConfigManager::Attach<GoldBlockConst, GoldBlockActivityLevelConfig, GoldBockRankRewardConfig>();
  data::ConfigManager::OnDataInit(data::DataInit::GoldProductManager, [] {
    GoldProductManager::Instance().InitData();
    GoldLook::RegisterEffects();
  });
  engine::Provide<puzzle::GoldProductPort>(std::make_unique<GoldProducts>());
  engine::Provide<play::GoldLookPort>(std::make_unique<GoldLook>());
  GoldLook::RegisterBundle();
  RegisterGoldBlockTemplates();
  screens::HomeEntrances::Register(screens::HomeSlot::GoldBlock, {.build = BuildGoldBlockBar, .refresh = RefreshBar});
  screens::HomePopupHooks::Set(screens::HomePopupStep::GoldBlockProgress, QueueProgress);
  screens::HomePopupHooks::Set(screens::HomePopupStep::GoldBlockBox, QueueBox);
}

}  // namespace activities
