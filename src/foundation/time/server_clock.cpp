/*
 * Keeps UTC time from one server answer and the engine's running time. Until the clock is synced,
 * each call of Step sends a request if the wait is over and none is in flight, and the answer
 * comes back through OnReply. A good answer is stored next to the running time of that moment; a
 * bad one lengthens the wait.
 */
#include "foundation/time/server_clock.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/app_version.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/http/http_manager_base.h"
#include "foundation/http/own_http_mgr.h"
#include "foundation/http/service_code.h"
#include "foundation/http/service_settings.h"
#include "foundation/ports/account_port.h"
#include "foundation/time/time_utils.h"

namespace foundation {
namespace {

double RealTime() { return engine::Engine::Current().Time().realtimeSinceStartup; }
double WallTime() { return engine::Engine::Current().WallSeconds(); }

}  // namespace

std::optional<DateTime> ServerClock::ReadReply(const engine::WebResponse* response) {
  const auto reply = HttpManagerBase::Instance().SendInfo<std::string>(GetServerTimeKey, response);
  if (reply.code != service_code::kSuccess || !reply.data) return std::nullopt;
  // The format must match the one asked for in Request's URL, as the parse is exact.
  const auto time = DateTime::TryParseExact(*reply.data, TimeUtils::TimeFormatFull, DateTimeKind::Utc);
  if (!time) engine::Log::Error("时间配置错误: the server clock's \"data\" is not a time");
  return time;
}

void ServerClock::Request() {
  const std::string url = ServiceSettings::Url("/common/time?format=yyyyMMddHHmmss");
  if (url.empty()) return BackOff();
  // This is a reference, so the assignment replaces the shared manager's headers.
  engine::HttpHeaders& headers = HttpManagerBase::Instance().headers;
  headers = {{"client-version", engine::kAppVersion},
             {"CommonServiceToken", ServiceSettings::CommonServiceToken()},
             {"Authorization", "Bearer " + engine::Service<AccountPort>().Token()}};
  // The reply may arrive after the owner is gone, so the token is checked before the clock is
  // touched.
  const auto onReply = [this, life = owner_.LifetimeToken()](const engine::WebResponse* response) {
    if (life->alive) OnReply(response);
  };
  OwnHttpMgr::I().SendGet(url, headers, onReply, GetServerTimeKey);
}

void ServerClock::Step() {
  if (!isSynced_ && WallTime() >= nextTryAt_ && !OwnHttpMgr::I().IsInFlight(GetServerTimeKey)) Request();
}

// If the server's answer was 1,000 at running time 50, then at 80 this gives 1,030.
double ServerClock::UtcSeconds() const { return RealTime() - startTimestamp_ + startUtc_; }

void ServerClock::BackOff() {
  // The wait is set before the doubling: a delay of 2 gives waits of 2, 4, 8 and so on up to the
  // limit.
  nextTryAt_ = WallTime() + retryDelay_;
  retryDelay_ = std::min(retryDelay_ * 2, kMaxRetryDelay);
}

void ServerClock::OnReply(const engine::WebResponse* response) {
  const std::optional<DateTime> time = ReadReply(response);
  if (!time) {
    BackOff();
    // The first failure ends the wait: what waited for the answer goes on with the device's clock.
    if (!std::exchange(hasFailed_, true)) DispatcherMgr::Emit(kFailedMessage);
    return;
  }
  startUtc_ = static_cast<double>(TimeUtils::TotalSeconds(*time));
  startTimestamp_ = RealTime();
  // The flag and the event come after both start values, so that listeners find the new time.
  isSynced_ = true;
  DispatcherMgr::Emit("ServerTimeSynced");
}

}  // namespace foundation
