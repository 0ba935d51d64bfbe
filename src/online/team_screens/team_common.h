#pragma once
// What every team page shares: the tab's mask and no-network tip, the poll timers, badges and the player's id.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/services.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "foundation/time/date_time.h"
#include "shell/ui/tips/mask_ctl.h"
#include "shell/ui/tips/network_tips.h"

namespace data {
class AnalyticsPort;
}

namespace online {

template <class T>
struct TeamOnScreen {
  engine::Handle<T> instance;
};

// The team tab's mask; `I()` is the one on screen, null without one.
class TeamMaskCtl final : public shell::MaskCtl {
 public:
  using MaskCtl::MaskCtl;
  static TeamMaskCtl* I() { return engine::Service<TeamOnScreen<TeamMaskCtl>>().instance.Get(); }
  void OnCreated() override {
    MaskCtl::OnCreated();
    engine::Service<TeamOnScreen<TeamMaskCtl>>().instance = this;
  }
};

class TeamNetworkTip final : public shell::NetworkTips {
 public:
  static TeamNetworkTip* I() { return engine::Service<TeamOnScreen<TeamNetworkTip>>().instance.Get(); }
  void OnCreated() override {
    NetworkTips::OnCreated();
    engine::Service<TeamOnScreen<TeamNetworkTip>>().instance = this;
  }
};

namespace team {

void ShowMask(shell::MaskCtl* mask);
void HideMask(shell::MaskCtl* mask);
inline void ShowMask() { ShowMask(TeamMaskCtl::I()); }
inline void HideMask() { HideMask(TeamMaskCtl::I()); }
void ShowNetworkTip();
void HideNetworkTip();

// A endless loop of an interval and a call, owned by a page: paused until restarted, gone with the page.
class LoopTimer {
 public:
  void Setup(const engine::Lifetimed* owner, double seconds, std::string id, std::function<void()> tick);
  // From the beginning, interval included.
  void Restart();
  void Pause() { sequence_.Kill(); }
  void Kill() { sequence_.Kill(); }
  bool IsPlaying() const { return sequence_.IsPlaying(); }
  double Seconds() const { return seconds_; }

 private:
  const engine::Lifetimed* owner_ = nullptr;
  double seconds_ = 0;
  std::string id_;
  std::function<void()> tick_;
  engine::Tween sequence_;
};

// A whole number of seconds from `low` to `high`, uniformly.
int DrawSeconds(int low, int high);

// "Sprites/TeamIcon/" + name; an unknown badge shows "team-icon-1", logged.
void SetBadge(engine::Image* image, const std::string& badge);
constexpr const char* kDefaultBadge = "team-icon-1";
constexpr int kBadgeCount = 68;
void RegisterBadgeSprites();

void SetText(engine::Text* label, const std::string& text);
// The label's text of a key formatted with the arguments; the key itself when unknown.
std::string Localised(const std::string& key, const std::string& arg0 = {}, const std::string& arg1 = {});
// A team's type ("Open", "Close") in the player's language; another type as the service wrote it.
std::string TypeText(const std::string& type);

std::string MyUserId();
// The name a player shows as: their own, else "Player" (in the player's language) and the first 8 characters of
// their id.
std::string PlayerName(const std::string& name, const std::string& userId);
data::AnalyticsPort& Analytics();
int64_t UtcNowSeconds();
// Now, in whole seconds, by the clock of the timed activities: the service's once it is known, else the device's.
foundation::DateTime ServiceUtcNow();

// The home screen's gold and energy icons: the fly targets.
engine::SceneObject* HomeGoldIcon();
engine::SceneObject* HomeEnergyIcon();

}  // namespace team
}  // namespace online

namespace online::TradeUnion {
struct MemberInfo;
}

namespace online::team {
// Caches a member list as the player's team's; one of another team is logged and left out.
bool AcceptMembers(const std::vector<TradeUnion::MemberInfo>& members);
}  // namespace online::team
