/*
 * Forwards the level events unchanged to data::AnalyticsPort. The methods are virtual, so a
 * subclass can replace single events and leave the others to this forwarding.
 */
#include "play/ports/level_analytics_port.h"

#include "data/ports/analytics_port.h"
#include "engine/services.h"

namespace play {
namespace {

// Looks the service up on each call instead of keeping a reference, so constructing a
// LevelAnalyticsPort does not require the analytics service to be there yet.
data::AnalyticsPort& Log() { return engine::Service<data::AnalyticsPort>(); }

}  // namespace

void LevelAnalyticsPort::Level_Start(bool isRepeat) { Log().Level_Start(isRepeat); }
void LevelAnalyticsPort::AF_Level(int level) { Log().AF_Level(level); }
void LevelAnalyticsPort::FB_Adjust_Level(int level) { Log().FB_Adjust_Level(level); }
void LevelAnalyticsPort::Level_generate(int modelNum, bool isRepeat) { Log().Level_generate(modelNum, isRepeat); }
void LevelAnalyticsPort::Good_Eliminate(bool isHint) { Log().Good_Eliminate(isHint); }
void LevelAnalyticsPort::Level_Victory(bool isAll) { Log().Level_Victory(isAll); }
// The arguments go on in the same order; the two flags are both bool, so swapping them would still
// compile.
void LevelAnalyticsPort::Level_Fail(bool isTimeOut, bool trackTimeReaming, float timeReamingPercent) {
  Log().Level_Fail(isTimeOut, trackTimeReaming, timeReamingPercent);
}
void LevelAnalyticsPort::Level_Revive(const std::string& type, int count) { Log().Level_Revive(type, count); }
void LevelAnalyticsPort::FB_Adjust_Revive(int num) { Log().FB_Adjust_Revive(num); }
void LevelAnalyticsPort::Level_Quit() { Log().Level_Quit(); }
void LevelAnalyticsPort::Level_GamePause() { Log().Level_GamePause(); }
void LevelAnalyticsPort::Level_GamePauseClose(const std::string& how) { Log().Level_GamePauseClose(how); }

}  // namespace play
