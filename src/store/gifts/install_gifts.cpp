/*
 * Connects the gift offers to the rest of the game. GiftOffers passes the port's calls on to the
 * GiftManager singleton and keeps no state of its own. InstallGifts provides that port, attaches
 * the tables, ties the manager to the clearing and loading of the configuration, and registers the
 * dialogs and the home slot.
 */
#include "store/gifts/install_gifts.h"

#include <memory>

#include "data/config/config_manager.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "play/ports/gift_port.h"
#include "screens/ports/home_entrances.h"
#include "store/gifts/gift_buttons.h"
#include "store/gifts/gift_dialog.h"
#include "store/gifts/gift_manager.h"
#include "store/gifts/gift_templates.h"

namespace store {
namespace {

GiftManager& Gifts() { return GiftManager::Instance(); }

class GiftOffers final : public play::GiftPort {
 public:
  bool TryAutoPopGift(GiftTriggerPosition position, std::function<void(bool bought)> callback) override {
    return Gifts().TryAutoPopGift(position, std::move(callback));
  }
  int LvBuyProp() override { return Gifts().GiftConst().LvBuyProp; }
  void RefreshData() override { Gifts().RefreshData(); }

  int UnlockNoAdsLv() override { return Gifts().GiftConst().UnlockNoAdsLv; }
  // Asks the manager afresh on each call, so a true answer does not promise that an offer is still
  // there later.
  bool HasNoAdsOffer() override { return !Gifts().GetFixedTypeGiftsData(GiftType::NoAds).empty(); }
  void OpenNoAdsOffer() override {
    const auto offers = Gifts().GetFixedTypeGiftsData(GiftType::NoAds);
    // Checks again for an empty list, since front() needs an element. Only the first offer is
    // opened, and nobody is told the result.
    if (!offers.empty()) GiftDialog::Create(false, offers.front(), nullptr);
  }

  void AddPassLevel(int count) override { Gifts().AddPassLevel(count); }
  void AddReviveCount(ReviveWay way, int count) override { Gifts().AddReviveCount(way, count); }
  void AddUseGoldCoinBuyPropCount(data::PropID prop, int count) override {
    Gifts().AddUseGoldCoinBuyPropCount(prop, count);
  }
  void AddAdBuyPropCount(data::PropID prop, int count) override { Gifts().AddAdBuyPropCount(prop, count); }
};

void RegisterGiftButtons() {
  // Shared by both callbacks below: build stores the buttons' component here and refresh reads it.
  // The shared pointer keeps the handle alive after this function returns.
  auto row = std::make_shared<engine::Handle<GiftButtons>>();
  screens::HomeEntrances::Register(screens::HomeSlot::GiftButtons,
                                   {.build =
                                        [row](engine::SceneObject& slot) {
                                          BuildGiftButtons(slot);
                                          *row = slot.GetComponent<GiftButtons>();
                                        },
                                    .refresh = [row](screens::HomeVisit&) {
                                      // The handle is empty until build has run, and then there is
                                      // nothing to show.
                                      if (!*row) return false;
                                      (*row)->Init();
                                      // Asked after Init, so the answer reflects the buttons as
                                      // just refreshed.
                                      return (*row)->AnyShown();
                                    }});
}

}  // namespace

void InstallGifts() {
  engine::Provide<play::GiftPort>(std::make_unique<GiftOffers>());
  data::ConfigManager::Attach<GiftConfig, GiftStallsConfig, GiftPopConditionFilterConfig, GiftPopConditionGroupConfig,
                              GiftConst>();
  // The manager is looked up when a callback runs, not while it is being registered.
  data::ConfigManager::OnClear([] { Gifts().Clear(); });
  data::ConfigManager::OnDataInit(data::DataInit::GiftManager, [] { Gifts().Init(); });
  RegisterGiftTemplates();
  RegisterGiftButtons();
}

}  // namespace store
