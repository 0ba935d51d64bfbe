/*
 * Forwards the engine's frames to GTimer and reports the length of a stay in the background
 * through onPauseResume. One driver registers itself as a service and outlives scene changes.
 */
#include "foundation/timers/g_timer_driver.h"

#include "engine/engine.h"
#include "foundation/time/super_timer.h"
#include "foundation/timers/g_timer.h"

namespace foundation {

GTimerDriver* GTimerDriver::instance() { return engine::Service<engine::Handle<GTimerDriver>>().Get(); }

void GTimerDriver::OnCreated() {
  // A duplicate is disabled first and returns before registering, so the registered driver stays
  // in charge.
  if (instance()) {
    SetEnabled(false);
    Owner().Destroy(&Object());
    return;
  }
  engine::Service<engine::Handle<GTimerDriver>>() = this;
  Owner().MakePersistent(&Object());
}

void GTimerDriver::OnFrame() { GTimer::ins().update(); }

void GTimerDriver::OnAppPaused(bool paused) {
  const int now = SuperTimer::GetDeviceRunTime();
  if (paused) {
    Logs::Common().Info("GTimer OnAppPaused pauseSeconds: {0}", pauseSeconds_);
    pauseSeconds_ = now;
    return;
  }
  // A resume with no pause recorded has no length to report.
  if (pauseSeconds_ <= 0) return;
  // Paused at 1000 and resumed at 1090 reports 90 seconds.
  const int away = now - pauseSeconds_;
  Logs::Common().Info("GTimer resumed pauseSeconds: {0} nowSeconds: {1} deltaSeconds: {2}", pauseSeconds_, now, away);
  if (const auto onPauseResume = GTimer::ins().onPauseResume) onPauseResume(away);
}

}  // namespace foundation
