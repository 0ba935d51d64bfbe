#include "platform/desktop/install_stand_ins.h"

#include "engine/services.h"
#include "platform/desktop/ad_stand_in.h"
#include "platform/desktop/analytics_stand_ins.h"
#include "platform/desktop/billing_stand_in.h"
#include "platform/desktop/device_stand_ins.h"

namespace platform::desktop {

void InstallStandIns() {
  engine::Service<ThinkingAnalyticsStandIn>().Register();
  engine::Service<FirebaseStandIn>().Register();
  engine::Service<AppsflyerStandIn>().Register();
  engine::Service<AdjustStandIn>().Register();
  engine::Service<AppsFlyerAdRevenueStandIn>().Register();
  engine::Service<AdQualityStandIn>().Register();
  engine::Service<FacebookStandIn>().Register();
  engine::Service<GameActivityStandIn>().Register();
  engine::Service<HapticsStandIn>().Register();
  engine::Service<AdStandIn>().Register();
  engine::Service<BillingStandIn>().Register();
}

}  // namespace platform::desktop
