/*
 * Holds a flag that tells whether an interstitial may be offered: Show raises it once the ads port
 * has one ready, and Init, Reset or an ad-removing purchase lowers it.
 */
#include "play/hud/no_ads.h"

#include "data/db.h"
#include "data/records/user.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/ports/ads_port.h"
#include "shell/ports/buy_success.h"

namespace play::GameScene {

using foundation::DispatcherMgr;

void NoAds::OnCreated() {
  shell::OnBuySuccessCallBack(this, [this] {
    if (data::DB::User().AdFree()) isCanPlay = false;
  });
}

void NoAds::OnDestroyed() { DispatcherMgr::OffAll(this); }

// Once raised, the flag stays up without asking the port again.
void NoAds::Show() {
  if (!isCanPlay && engine::Service<AdsPort>().InterstitialAdOk()) isCanPlay = true;
}

}  // namespace play::GameScene
