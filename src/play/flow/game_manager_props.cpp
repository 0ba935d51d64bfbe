// The game manager's props: the hint, the freeze and the shopping car's collecting.
#include "data/config/cf_const.h"
#include "data/config/common_const.h"
#include "data/config/config_manager.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/time/time_manager.h"
#include "play/flow/game_manager.h"
#include "play/flow/play_events.h"
#include "play/ports/activities_port.h"
#include "play/ports/gift_port.h"
#include "play/ports/item_analytics_port.h"
#include "play/ports/prop_offer_port.h"
#include "play/props/prop_unlock.h"
#include "puzzle/difficulty/hard_difficulty_manager.h"
#include "puzzle/model/game.h"
#include "shell/audio/audio_mgr.h"
#include "shell/ports/store_port.h"
#include "shell/ui/common_dialogs.h"

namespace play {
namespace {

using data::DB;
using data::PropID;
using engine::Service;
using foundation::DispatcherMgr;
using foundation::EventDispatcher;

// Seconds for IEBoosterShoppingCar: three rounds take 0.1 + 3 * 0.2 + 0.3 = 1 second, plus a frame
// for each round that finds nothing.
constexpr double kCarStartDelay = 0.1;
constexpr double kCarTripleInterval = 0.2;
constexpr double kCarEndDelay = 0.3;

// Goods taken from the stash need a shelf before they can be collected.
void ParkIfLoose(puzzle::Game& game, puzzle::Product* product) {
  if (!product->Shelf()) game.Level().NoPushShelf()->AddProduct(product);
}

// The pause and its release carry the same tag, and whichever answer closes the box releases it.
void TellGoldIsShort() {
  DispatcherMgr::Emit("GamePause", true, "PropControl");
  shell::CreateMsgBoxDialog("Language53", [](bool) { DispatcherMgr::Emit("GamePause", false, "PropControl"); });
}

}  // namespace

// Only the freeze and the hint can be used this way; another prop returns false and costs nothing.
bool GameManager::UseProp(PropID propID, bool isFree) {
  if (!Playing()) return false;
  if (propID == PropID::Freeze) return UseFreezeProp(isFree);
  return propID == PropID::Hint && UseHintProp(isFree);
}

bool GameManager::UseHintProp(bool free) {
  // The choice may take goods from the stash, so it is made only for a player who can pay; and paid only once made.
  puzzle::ProductList triple;
  // The order of the tests counts: the check may open the buy dialog and stop here, and an empty
  // choice returns before anything is spent.
  if (!CheckPropAvailable(PropID::Hint, free) || !game_->GetHintCollectProducts(triple) || triple.empty()) return false;
  for (puzzle::Product* product : triple) ParkIfLoose(*game_, product);
  SpendProp(PropID::Hint, free);

  Service<ActivitiesPort>().AddIntegralByUseProp();
  shell::AudioMgr::I().PlaySound("prop_hint");
  for (puzzle::Product* product : triple) game_->Collector().HintCollectProduct(product, false);
  UpdatePropsCouldBeUse();
  if (IsHard()) puzzle::HardDifficultyManager::Instance().SetUseProp();
  return true;
}

// A running freeze is refused before TryUseProp, so a second one is neither paid for nor stacked
// on the first.
bool GameManager::UseFreezeProp(bool free) {
  if (isInFreeze_ || !Playing() || !TryUseProp(PropID::Freeze, free)) return false;
  ChangeFreezeStage(true);
  const float seconds = data::ConfigManager::GetConfigOrEmpty<data::CommonConst>().FreezeTime;
  // The alert is kept so that EndingGame can cancel it when the level ends before the freeze does.
  timeLeftByFreezeProp_ =
      foundation::TimeManager::Instance().SetupAlert(seconds, this, [this] { ChangeFreezeStage(false); });
  // Play is asked about again because spending the prop may have opened an offer or set off
  // listeners in between.
  if (Playing() && game_->TotalProductCount() > 0)
    Service<GiftPort>().TryAutoPopGift(GiftTriggerPosition::UsingPropAfterInGameScene, nullptr);
  puzzle::HardDifficultyManager::Instance().SetUseProp();
  return true;
}

// Checks and pays in one step, which suits the freeze because nothing can fail after the check.
// The hint must find its goods between the two.
bool GameManager::TryUseProp(PropID id, bool free) {
  if (!CheckPropAvailable(id, free)) return false;
  SpendProp(id, free);
  return true;
}

// More than a question: with none in the bag it opens the buy dialog and returns false. A use
// earned there comes back later through UseProp as a free one.
bool GameManager::CheckPropAvailable(PropID id, bool free) {
  const auto stamp = propsAvailableTimestamps_.find(id);
  // A prop with no stamp is not held back by the clock.
  if (!game_ || (stamp != propsAvailableTimestamps_.end() && stamp->second < Timer())) return false;
  if (free || GetPropNumberById(id) > 0) return true;
  BuyDialog(id);
  return false;
}

// Callers must have passed CheckPropAvailable, since neither the game nor the bag's count is
// tested here. A paid use comes from the bag, and a free one from the game's own free count if
// that is above zero.
void GameManager::SpendProp(PropID id, bool free) {
  if (!free) {
    CostProp(id);
  } else if (game_->GetFreePropCount(id) > 0) {  // a use earned by a video has no count
    game_->ChangeFreePropCount(id, -1);
    Service<ItemAnalyticsPort>().UsingItemOnFree(ToString(id));
  }
  const int cooldown = id == PropID::Hint ? 0 : data::cf_const::Instance().nFreezeTime;
  propsAvailableTimestamps_[id] = static_cast<float>(cooldown) + Timer();
  // Both events go out after the count and the stamp have changed, so listeners read the new
  // state.
  DispatcherMgr::Emit(ToString(id) + "Used");
  EventDispatcher::DispatchEvent<PropUsedEvent>(this, id);
}

// The offer follows only the use that empties the bag: going from 3 to 2 opens nothing, from 1 to
// 0 it may. The level must also have reached the buying level and the store must be ready.
void GameManager::CostProp(PropID id) {
  DB::Bag().Modify(id, -1, "Game");
  if (GetPropNumberById(id) == 0 && CurrentLevel() >= Service<GiftPort>().LvBuyProp() &&
      Service<shell::StorePort>().IsInitialized())
    Service<PropOfferPort>().OpenPropNotEnoughDialog(id);
}

void GameManager::BuyDialog(PropID propID) {
  PropOfferPort::BuyCallbacks callbacks;
  // The dialog may outlast this manager, so the callback holds a handle and checks it. The use is
  // marked free and takes nothing from the bag, but it passes through UseProp and its test for
  // play again.
  callbacks.adv = [self = engine::Handle(this), propID] {
    if (self) self->UseProp(propID, true);
  };
  callbacks.close = [](bool tip) {
    if (tip) TellGoldIsShort();
  };
  Service<PropOfferPort>().OpenBuyPropDialog(propID, GetAdRewardPlace(propID), std::move(callbacks));
}

// Free uses are counted in the current game and not in the bag, so without a game there is nowhere
// to put them.
void GameManager::AddFreeProp(PropID id, int count, AddFreePropType addFreePropType) {
  if (!game_) return;
  game_->ChangeFreePropCount(id, count);
  Service<ItemAnalyticsPort>().GetItemOnFree(count, ToString(id), "");
  DispatcherMgr::Emit("AddFreeProp", addFreePropType);
}

// A prop that UpdatePropUsable has not yet seen counts as not usable.
bool GameManager::IsPropUsable(PropID id) const {
  const auto flag = propsUsable_.find(id);
  return flag != propsUsable_.end() && flag->second;
}

// Tells listeners about the first value and about changes only: true, true, false sends the first
// and the third. try_emplace leaves an existing entry alone, and the exchange then stores the new
// value while comparing the old one.
void GameManager::UpdatePropUsable(PropID id, bool usable) {
  const auto [flag, isNew] = propsUsable_.try_emplace(id, usable);
  if (!isNew && std::exchange(flag->second, usable) == usable) return;
  DispatcherMgr::Emit(ToString(id) + "UsableStatusChanged", usable);
}

// Every in-level prop is usable, apart from the freeze while one is running.
void GameManager::UpdatePropsCouldBeUse() {
  for (const PropID id : kInLevelProps) UpdatePropUsable(id, id != PropID::Freeze || !isInFreeze_);
}

// The button's state is sent only when it changes, but FreezeEvent goes out on each call, so
// EndingGame sends a false even when no freeze was running.
void GameManager::ChangeFreezeStage(bool bol) {
  if (std::exchange(isInFreeze_, bol) != bol) UpdatePropUsable(PropID::Freeze, !bol);
  EventDispatcher::DispatchEvent<FreezeEvent>(this, bol);
}

// Puts the stamps level with the clock, so none lies below it. Needed whenever the clock may have
// been set anew: on loading, on added time and on a revive.
void GameManager::ResetPropCD() {
  for (const PropID id : kInLevelProps) propsAvailableTimestamps_[id] = Timer();
}

void GameManager::ResetPropUseCounter() {
  for (const PropID id : kInLevelProps) DB::Bag().SetUseNum(ToString(id), 0);
}

int GameManager::GetPropNumberById(PropID id) { return DB::Bag().GetProp(id); }

// Holds from the unlock level onwards, while CheckPropUnlock gives its free use on exactly that
// level.
bool GameManager::IsPropItemUnlock(PropID id) const { return CurrentLevel() >= PropUnlockLevel(id); }

REWARD_PLACE GameManager::GetAdRewardPlace(PropID id) {
  switch (id) {
    case PropID::Hint:
      return REWARD_PLACE::AdHint;
    case PropID::Freeze:
      return REWARD_PLACE::AdFreeze;
    case PropID::Magic:
      return REWARD_PLACE::AdMagic;
    default:
      return REWARD_PLACE::None;
  }
}

void GameManager::BoosterHint(int hintCount) {
  if (game_) createIE_ = StartRoutine(IEBoosterShoppingCar(game_, hintCount));
}

// The game is passed as a shared pointer by value, so it stays alive across the waits even if
// game_ is replaced meanwhile. A round that finds nothing waits a frame and is not tried again.
engine::Routine GameManager::IEBoosterShoppingCar(std::shared_ptr<puzzle::Game> game, int hintCount) {
  co_await engine::Seconds{kCarStartDelay};
  for (int i = 0; i < hintCount; ++i) {
    puzzle::ProductList triple;
    if (!game->GetHintCollectProducts(triple)) co_await engine::NextFrame{};
    for (puzzle::Product* product : triple) {
      ParkIfLoose(*game, product);
      game->CollectProduct(product, true, true);
    }
    EventDispatcher::DispatchEvent<ShoppingCarCollectCommodityEvent>(this, triple);
    co_await engine::Seconds{kCarTripleInterval};
  }
  co_await engine::Seconds{kCarEndDelay};
  EventDispatcher::DispatchEvent<ShoppingCarCollectCommodityEndEvent>(this);
}

}  // namespace play
