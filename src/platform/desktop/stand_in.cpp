#include "platform/desktop/stand_in.h"

#include "engine/native/native_bridge.h"
#include "engine/services.h"
#include "platform/desktop/analytics_journal.h"

namespace platform::desktop {

std::vector<StandIn::Call> StandIn::CallsOf(const std::string& method) const {
  std::vector<Call> out;
  for (const Call& call : calls_)
    if (call.method == method) out.push_back(call);
  return out;
}

void StandIn::Script(const std::string& reply, std::vector<Reply> replies) {
  // Appends, so a second Script for the same reply adds to what is still waiting.
  auto& queue = scripts_[reply];
  for (Reply& r : replies) queue.push_back(std::move(r));
}

bool StandIn::HasScript(const std::string& reply) const {
  const auto it = scripts_.find(reply);
  // A used-up queue stays in the map, so finding the name is not enough.
  return it != scripts_.end() && !it->second.empty();
}

void StandIn::Record(const std::string& method, const std::string& name, const engine::native::Json& properties,
                     bool journal) {
  // A repeat the journal drops reached no service.
  if (journal && !engine::Service<AnalyticsJournal>().Append(service_, method, name, properties)) return;
  // At 512 entries the oldest makes room for the new one.
  if (calls_.size() == kMaxCalls) calls_.pop_front();
  calls_.push_back({method, name, properties});
}

void StandIn::Answer(const std::string& object, const std::string& reply, std::optional<std::string> usual,
                     double usualDelay) {
  auto& bridge = engine::native::NativeBridge::Instance();
  if (const auto it = scripts_.find(reply); it != scripts_.end() && !it->second.empty()) {
    const Reply scripted = std::move(it->second.front());
    // Taken off the queue before the text is checked: a withheld answer also uses up its turn, and
    // the usual reply is not sent in its place.
    it->second.pop_front();
    if (!scripted.text) return;
    // With `times` 2 the same text goes out twice, both with the same delay; with 0 nothing is
    // sent.
    for (int i = 0; i < scripted.times; ++i)
      bridge.SendMessage(object, scripted.method.empty() ? reply : scripted.method, *scripted.text, scripted.delay);
    return;
  }
  if (usual) bridge.SendMessage(object, reply, *usual, usualDelay);
}

}  // namespace platform::desktop
