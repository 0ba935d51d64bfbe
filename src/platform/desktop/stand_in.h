#pragma once
// The common part of the desktop stand-ins for the Android plug-ins: a bounded record of the calls (each also a
// line of analytics.jsonl when it is an analytics call) and replies that tests can script.
//
//   auto& af = engine::Service<AppsflyerStandIn>();
//   af.Script("OnConversionDataSuccess", {{.text = R"({"media_source":"x","campaign":"c"})", .delay = 2}});
//   af.Script("OnConversionDataSuccess", {{.method = "OnConversionDataFail", .text = "timeout"}});
//   af.Script("OnStartWithCompletion", {{.text = std::nullopt}});   // never answers
#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/native/native_value.h"

namespace platform::desktop {

class StandIn {
 public:
  struct Call {
    std::string method;
    std::string name;
    engine::native::Json properties;
  };
  // One scripted answer in place of a usual reply: sent `times` times under `method` (empty: the usual one),
  // `delay` seconds later; no text withholds it.
  struct Reply {
    std::string method = {};
    std::optional<std::string> text = "";
    double delay = 0;
    int times = 1;
  };
  static constexpr std::size_t kMaxCalls = 512;

  explicit StandIn(std::string service) : service_(std::move(service)) {}
  virtual ~StandIn() = default;

  const std::string& Service() const { return service_; }
  // The latest calls, oldest first.
  const std::deque<Call>& Calls() const { return calls_; }
  std::vector<Call> CallsOf(const std::string& method) const;
  void ClearCalls() { calls_.clear(); }

  // The next usual replies named `reply` become these, one reply per occasion, in order.
  void Script(const std::string& reply, std::vector<Reply> replies);
  bool HasScript(const std::string& reply) const;

  // Each call of the plug-in records itself.
  void Record(const std::string& method, const std::string& name = "", const engine::native::Json& properties = nullptr,
              bool journal = true);
  // Sends the scripted reply when one is waiting, else the usual one (none when `usual` is empty).
  void Answer(const std::string& object, const std::string& reply, std::optional<std::string> usual,
              double usualDelay = 0);

 private:
  std::string service_;
  std::deque<Call> calls_;
  std::map<std::string, std::deque<Reply>> scripts_;
};

}  // namespace platform::desktop
