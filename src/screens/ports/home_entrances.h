#pragma once
// What other features put on the home screen: the entrance slots, their steps of the home pop-up queue, and the
// visit those steps read. A feature registers in its Install(); an unregistered slot stays hidden and an
// unregistered step is passed over.
//
//   HomeEntrances::Register(HomeSlot::PigBank, {.build = BuildPigButton, .refresh = [](HomeVisit&) { ... }});
//   HomePopupHooks::Set(HomePopupStep::GoldBlockBox, [](HomeVisit& visit) { visit.PushBack({...}); });
#include <array>
#include <functional>
#include <string>

#include "engine/services.h"
#include "shell/ui/pop_dialog_manager.h"

namespace engine {
class SceneObject;
}

namespace screens {

// In refresh order.
enum class HomeSlot {
  PigBank,
  Victories,
  RoadToRiches,
  EndlessTreasure,
  GoldBlock,
  WinningStreak,
  StarLeague,
  BattlePass,
  GiftButtons,
  GiftCombination,
  LevelTurntable,
  StarChest,
  Count,
};

// One visit of the home screen, as the entrances and the pop-up steps see it.
class HomeVisit {
 public:
  // The hand-over of the previous screen: "VictoryBattlePassLevelUp", "VictoriesActivity" or empty.
  std::string handOver;
  // Set by the battle pass's refresh when a new issue started on this visit.
  bool isNewBattlePassIssue = false;

  static void PushFront(shell::ContentCreator opener) { shell::PopDialogManager::Push(std::move(opener), true); }
  static void PushBack(shell::ContentCreator opener) { shell::PopDialogManager::Push(std::move(opener), false); }
  // Pops the next queued pop-up when the home screen is free; what a closing pop-up or a callback calls.
  void CheckPopup() const {
    if (checkPopup_) checkPopup_();
  }

 private:
  friend class SceneMainContent;
  std::function<void()> checkPopup_;
};

struct HomeEntrance {
  // Fills the slot's empty node once, when the home content is made.
  std::function<void(engine::SceneObject& slot)> build = nullptr;
  // On each visit: whether the slot shows.
  std::function<bool(HomeVisit&)> refresh = nullptr;
};

class HomeEntrances {
 public:
  static void Register(HomeSlot slot, HomeEntrance entrance) { Slots()[Index(slot)] = std::move(entrance); }
  // Null when nothing is registered.
  static const HomeEntrance* Find(HomeSlot slot) {
    const HomeEntrance& entrance = Slots()[Index(slot)];
    return entrance.build || entrance.refresh ? &entrance : nullptr;
  }

 private:
  static std::size_t Index(HomeSlot slot) { return static_cast<std::size_t>(slot); }
  static std::array<HomeEntrance, static_cast<std::size_t>(HomeSlot::Count)>& Slots() {
    return engine::Service<HomeEntrances>().slots_;
  }

  std::array<HomeEntrance, static_cast<std::size_t>(HomeSlot::Count)> slots_;
};

// The steps of the home pop-up queue that belong to other features, in the order they run on a visit.
enum class HomePopupStep {
  EnergyInbox,            // on the first start only: the energy-gift inbox request
  BattlePassGuide,        // a new issue and a guide due: push its opener at the front
  BattlePassLevelUp,      // BattlePassController.CheckOpenBattlePass (early with the pass hand-over, else late)
  GoldBlockProgress,      // collected gold blocks wait: push the bar's fill at the front
  CombinationGift,        // the combination gift's opener, at the back; it calls CheckPopup when it opens nothing
  WinningStreakActivate,  // opens its dialog at once; its closing calls CheckPopup unless a level was entered
  WinningStreakEnd,       // opens its dialog at once; its closing calls CheckPopup
  GoldBlockBox,           // once per period: the gold-block box, at the back
  StarLeagueJoin,         // StarActivityManager.CheckIsOpenStarActivityView
  VictoriesStartNotice,   // the victories opener of a due start notice
  VictoriesDialog,        // the victories opener of a due dialog
  EndlessTreasure,        // EndlessTreasureEntrance.AutoEjectGuide
  Notice,                 // NoticeHttpMgr.CanShowNotice("Home")
};

class HomePopupHooks {
 public:
  using Hook = std::function<void(HomeVisit&)>;

  static void Set(HomePopupStep step, Hook hook) { Hooks()[static_cast<std::size_t>(step)] = std::move(hook); }
  static bool Has(HomePopupStep step) { return static_cast<bool>(Hooks()[static_cast<std::size_t>(step)]); }
  // Whether a hook ran.
  static bool Run(HomePopupStep step, HomeVisit& visit) {
    const Hook& hook = Hooks()[static_cast<std::size_t>(step)];
    if (!hook) return false;
    hook(visit);
    return true;
  }

 private:
  static std::array<Hook, static_cast<std::size_t>(HomePopupStep::Notice) + 1>& Hooks() {
    return engine::Service<HomePopupHooks>().hooks_;
  }

  std::array<Hook, static_cast<std::size_t>(HomePopupStep::Notice) + 1> hooks_;
};

}  // namespace screens
