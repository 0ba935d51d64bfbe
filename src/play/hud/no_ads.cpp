#include "play/hud/no_ads.h"

#include "data/db.h"
#include "data/records/user.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"
#include "play/ports/ads_port.h"

namespace play::GameScene {

using foundation::DispatcherMgr;

void NoAds::OnCreated() {
  // Its one argument, the store's item, is of no interest here.
  DispatcherMgr::AddMethod("BuySuccessCallBack", {this, [this](const foundation::Message& message, bool run) {
                                                    if (run && data::DB::User().AdFree()) isCanPlay = false;
                                                    return message.args.size() == 1;
                                                  }});
}

void NoAds::OnDestroyed() { DispatcherMgr::OffAll(this); }

void NoAds::Show() {
  if (!isCanPlay && engine::Service<AdsPort>().InterstitialAdOk()) isCanPlay = true;
}

}  // namespace play::GameScene
