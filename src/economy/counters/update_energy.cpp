/*
 * Drives the energy counter through three displays: ∞ with a fixed label, ∞ with the countdown of
 * an unlimited window, and a count with the time to the next point. Start, regained focus and the
 * forced or window-ended events go through ForceRefresh to Refresh, which picks the display; a
 * plain count change goes to UpdateText, which can draw the number directly. Both countdown tweens
 * write the same text, so the methods that start one kill both first.
 */
#include "economy/counters/update_energy.h"

#include <algorithm>

#include "data/config/cf_const.h"
#include "data/config/common_const.h"
#include "data/config/config_manager.h"
#include "data/prop_id.h"
#include "economy/energy/energy_box.h"
#include "economy/energy/energy_manager.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/helpers/helper.h"
#include "shell/language/language_manager.h"
#include "shell/ports/home_screen_port.h"
#include "shell/ui/tween_mgr.h"

namespace economy {

using foundation::DispatcherMgr;

namespace {

// The event keys "Update<name>" and "ForceUpdate<name>" are built from this string, made once at
// the first call.
const std::string& EnergyPropName() {
  static const std::string name = data::ToString(data::PropID::Energy);
  return name;
}

// Writes `seconds` now, then counts them down to 0 once a second.
engine::Tween CountDown(const engine::Handle<engine::Text>& text, int seconds, const char* format, bool hours,
                        const engine::Lifetimed* owner) {
  // The tween can outlast the text, so the handle is tested at each write.
  const auto write = [text, format, hours](int value) {
    if (text) text->SetText(foundation::Util::Helper::FormatTimer(std::max(value, 0), format, hours));
  };
  // The first value is written by hand so that the text is right before the tween's first step; a
  // time of 0 or less shows zero and starts no tween.
  write(seconds);
  if (seconds <= 0) return {};
  // The duration equals the start value, so with linear easing 90 falls to 0 in 90 s; another ease
  // would make the clock run unevenly.
  return shell::TweenMgr::NumberTo(static_cast<float>(seconds), seconds, 0, write, owner).SetEase(engine::Ease::Linear);
}

bool FreeReplays() { return data::ConfigManager::GetConfigOrEmpty<data::CommonConst>().EnergyReduceValue == 0; }

}  // namespace

void UpdateEnergy::OnCreated() {
  if (parts_.mButton) parts_.mButton->onClick.AddListener(this, &UpdateEnergy::ClickBtn);
  if (parts_.ttNum) parts_.ttNum->SetText("");
  if (parts_.ttTime) {
    parts_.ttTime->SetText("");
    // Taken before SetBuyBtn first moves the text. Later layouts are computed from these two
    // values, so repeated calls do not add up.
    timePosition_ = parts_.ttTime->RT().AnchoredPosition();
    timeSize_ = parts_.ttTime->RT().SizeDelta();
  }
  DispatcherMgr::On("Update" + EnergyPropName(), this, [this](int last, int end) { UpdateText(last, end); });
  DispatcherMgr::On("ForceUpdate" + EnergyPropName(), this, [this] { ForceRefresh(); });
  DispatcherMgr::On("EnergyUnlimitedTimeEnded", this, [this] { ForceRefresh(); });
}

// The event listeners capture this, so they must be dropped before the object goes.
void UpdateEnergy::OnDestroyed() {
  KillTweens();
  DispatcherMgr::OffAll(this);
}

void UpdateEnergy::ForceRefresh() {
  // The free-replay branch of Refresh kills no countdown itself; without this an old one would
  // write over its label.
  KillTweens();
  Refresh();
}

void UpdateEnergy::KillTweens() {
  unlimitedTw_.Kill();
  normalTw_.Kill();
}

void UpdateEnergy::ShowInfinite(bool shown) {
  if (parts_.infiniteIconObj) parts_.infiniteIconObj->SetActive(shown);
  if (parts_.ttNum) parts_.ttNum->Object().SetActive(!shown);
}

void UpdateEnergy::ShowLabel(const char* key) {
  if (parts_.ttTime) parts_.ttTime->SetText(shell::LanguageManager::Instance().Translate(key));
}

void UpdateEnergy::SetBuyBtn(bool b_active) {
  if (!parts_.mButton) return;
  parts_.mButton->Object().SetActive(b_active);
  // An unlimited window's "hh:mm:ss" reads at its size in the room of the time and the plus together.
  if (!parts_.ttTime) return;
  // Without a plus 40 wide, the text grows by 40 and moves by 20, so with a centred pivot its left
  // edge stays put and the gain is all on the right.
  const float plus = b_active ? 0 : parts_.mButton->Object().Rect()->SizeDelta().x;
  parts_.ttTime->RT().SetAnchoredPosition(timePosition_ + glm::vec2(plus / 2, 0));
  parts_.ttTime->RT().SetSizeDelta(timeSize_ + glm::vec2(plus, 0));
}

bool UpdateEnergy::CountIsHidden() {
  const EnergyManager& energy = EnergyManager::Instance();
  return FreeReplays() || energy.IsInUnlimitedEnergyLevel() || energy.HasUnlimitedEnergy();
}

void UpdateEnergy::Refresh() {
  // The order of the tests is the precedence: free replays come before an unlimited level, which
  // comes before an unlimited window.
  if (FreeReplays()) {
    ShowInfinite(true);
    ShowLabel("Language809");
    SetBuyBtn(false);
    return;
  }
  EnergyManager& energy = EnergyManager::Instance();
  energy.RefreshEnergy();
  if (energy.IsInUnlimitedEnergyLevel()) {
    KillTweens();
    ShowInfinite(true);
    SetBuyBtn(false);
    ShowLabel("Language52");
  } else if (energy.HasUnlimitedEnergy()) {
    energy.RefreshEnergyUnlimitedTime();
    ShowUnlimitedTime(energy.LeftEnergyUnlimitedTime());
  } else {
    ShowNormalTime(energy.EnergyCount());
  }
}

void UpdateEnergy::ShowUnlimitedTime(int time) {
  SetBuyBtn(false);
  ShowInfinite(true);
  KillTweens();
  unlimitedTw_ = CountDown(parts_.ttTime, time, "hh:mm:ss", true, this);
}

void UpdateEnergy::ShowNormalTime(int value) {
  const int cap = data::cf_const::Instance().maxEnergyRecover;
  // With a cap of 5, a count of 4 shows the plus and a countdown; 5 or more hides the plus and
  // shows a label instead.
  SetBuyBtn(value < cap);
  if (parts_.ttNum) parts_.ttNum->SetText(std::to_string(value));
  ShowInfinite(false);
  KillTweens();
  if (value >= cap) {
    ShowLabel("Language52");
    return;
  }
  const EnergyManager& energy = EnergyManager::Instance();
  // A clock that has run past its period shows 00:00 until the refill, never a negative time.
  const int left = static_cast<int>(std::max<int64_t>(energy.GetRecoverCD() - energy.PastRecoverTime(), 0));
  // A period of 1800 s with 1650 s past leaves 150, counted down from 02:30.
  normalTw_ = CountDown(parts_.ttTime, left, "mm:ss", false, this);
}

void UpdateEnergy::UpdateText(int /*last*/, int end) {
  // While ∞ shows, a grant must not put a count in its place.
  if (CountIsHidden()) {
    ForceRefresh();
    return;
  }
  ShowNormalTime(end);
}

void UpdateEnergy::ClickBtn(shell::MButton*) {
  // Nothing has to run after a grant, so the first callback is null; EnergyBox tests it before
  // calling.
  OpenEnergyBox(nullptr, [] { engine::Service<shell::HomeScreenPort>().ClickBtnShop(); });
}

}  // namespace economy
