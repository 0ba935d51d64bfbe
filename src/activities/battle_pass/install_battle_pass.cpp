/*
 * Connects the battle pass to the rest of the game: its tables and data start-up, the store, the
 * templates, the home entrance and two home pop-up steps. Nearly everything registered here is a
 * callback that runs later and fetches the manager or controller at that moment. During a home
 * visit the entrance's refresh records whether a new issue began, and the guide step reads that
 * from the visit.
 */
#include "activities/battle_pass/install_battle_pass.h"

#include <map>
#include <memory>

#include "activities/battle_pass/battle_pass_controller.h"
#include "activities/battle_pass/battle_pass_manager.h"
#include "activities/battle_pass/battle_pass_screens.h"
#include "activities/common/activity_clock.h"
#include "data/config/config_manager.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "foundation/events/event_dispatcher.h"
#include "screens/ports/home_entrances.h"
#include "shell/boot/startup_hooks.h"
#include "store/ports/battle_pass_port.h"

namespace activities {
namespace {

// Holds no state, so the store always gets the manager's present answer.
class PassForStore final : public store::BattlePassPort {
 public:
  bool IsAvailableForPurchase() const override { return BattlePassManager::Instance().IsAvailableForPurchase(); }
  void BoughtBattlePass() override { BattlePassManager::Instance().BoughtBattlePass(); }
  void CollectFirstCostReward() override {
    BattlePassManager& pass = BattlePassManager::Instance();
    pass.CollectCostReward(pass.GetFirstLevelInList());
  }
  void AttachStoreItem(engine::SceneObject& item) override { PlaceBattlePassStoreItem(item); }
  std::vector<std::pair<int, int>> PaidRewards() const override {
    const std::map<int, int> totals = BattlePassManager::Instance().PaidRewardTotals();
    // Copied from an ordered map, so the pairs come by ascending key, each key once.
    return {totals.begin(), totals.end()};
  }
};

}  // namespace

void InstallBattlePass() {
  using screens::HomePopupHooks;
  using screens::HomePopupStep;
  using screens::HomeVisit;
  data::ConfigManager::Attach<ShortBattlePassConfig, ShortBattlePassRewardConfig>();
  // The manager reads its data in this callback, after the tables have been attached above.
  data::ConfigManager::OnDataInit(data::DataInit::BattlePassManager, [] { BattlePassManager::Instance().InitData(); });
  shell::StartupHooks::Set(shell::StartupHook::BattlePass, [] { BattlePassController::Instance().RefreshData(); });
  engine::Provide<store::BattlePassPort>(std::make_unique<PassForStore>());
  RegisterBattlePassTemplates();

  // Both callbacks outlive this function, so they share ownership of one handle: `build` fills it
  // and `refresh` reads it.
  auto entrance = std::make_shared<engine::Handle<BattlePassActivityEntrance>>();
  screens::HomeEntrances::Register(
      screens::HomeSlot::BattlePass,
      {.build = [entrance](engine::SceneObject& slot) { *entrance = BuildBattlePassEntrance(slot); },
       .refresh = [entrance](HomeVisit& visit) {
         BattlePassManager& pass = BattlePassManager::Instance();
         // What the entrance shows at the next start while the service's clock is awaited.
         ActivityClock::RememberServerTime();
         // Set before the entrance updates, and needed by the guide step below.
         visit.isNewBattlePassIssue = pass.TrySetNewIssue();
         // Without a built entrance the manager alone decides the result.
         if (*entrance) return (*entrance)->UpdateInfo();
         return pass.IsActivityValid() || pass.HasReward();
       }});
  // The guide's opener raises GuidStartEvent, on which the entrance starts the guide; the dialog that the guide
  // leads to sends "Popup_Closed".
  HomePopupHooks::Set(HomePopupStep::BattlePassGuide, [](HomeVisit& visit) {
    if (!visit.isNewBattlePassIssue || !BattlePassManager::Instance().IsCanGuide()) return;
    // The plus turns the lambda into a plain function pointer, which can capture nothing, so the
    // manager is looked up inside.
    HomeVisit::PushFront(+[] {
      foundation::EventDispatcher::DispatchEvent<BattlePassManager::GuidStartEvent>(&BattlePassManager::Instance());
    });
  });
  HomePopupHooks::Set(HomePopupStep::BattlePassLevelUp,
                      [](HomeVisit&) { BattlePassController::Instance().CheckOpenBattlePass(); });
}

}  // namespace activities
