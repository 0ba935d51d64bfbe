/*
 * Keeps a count per key and a list of badges, and switches a badge's node on while at least one of
 * its keys counts above zero. Count changes, new badges and explicit refreshes all go through
 * RefreshWhere, differing only in the filter they pass. Updaters are kept apart from this: running
 * one changes a badge only if the action itself sets a count.
 */
#include "shell/widgets/red_dot.h"

#include <algorithm>

namespace shell {

void RedDotMonitor::AddRedDot(engine::SceneObject* badge, std::vector<RedDotKey> keys) {
  if (!badge || std::ranges::any_of(redDotCache_, [badge](const Badge& known) { return known.node == badge; })) return;
  // The badge is evaluated at once, so its node's earlier active state is overwritten; with no
  // keys it is hidden.
  redDotCache_.push_back({badge, std::move(keys)});
  UpdateRedDotVisible(badge);
}

void RedDotMonitor::Remove(const engine::SceneObject* badge) {
  // Entries whose node handle has become null are dropped along with the requested one.
  std::erase_if(redDotCache_, [badge](const Badge& known) { return !known.node || known.node == badge; });
}

void RedDotMonitor::RegisterRedDot(RedDotKey key, const std::function<void()>& action) {
  if (!action) return;
  redDotUpdate_.try_emplace(key, action);
  action();
}

void RedDotMonitor::UpdateRedDotInfo(RedDotKey key) const {
  if (const auto updater = redDotUpdate_.find(key); updater != redDotUpdate_.end()) updater->second();
}

int RedDotMonitor::GetRedDotCount(RedDotKey key) const {
  const auto count = redDotCount_.find(key);
  return count == redDotCount_.end() ? 0 : count->second;
}

void RedDotMonitor::UpdateRedDotCount(RedDotKey key, int count) {
  // Store first: the refresh reads the count back through GetRedDotCount.
  redDotCount_[key] = count;
  UpdateRedDotVisible(key);
}

void RedDotMonitor::UpdateRedDotVisible(RedDotKey key) const {
  RefreshWhere([key](const Badge& badge) { return std::ranges::count(badge.keys, key) > 0; });
}

void RedDotMonitor::UpdateRedDotVisible(const engine::SceneObject* badge) const {
  RefreshWhere([badge](const Badge& known) { return known.node == badge; });
}

void RedDotMonitor::UpdateAllRedDotVisible() const {
  RefreshWhere([](const Badge&) { return true; });
}

void RedDotMonitor::RefreshWhere(const std::function<bool(const Badge&)>& matches) const {
  const std::vector<Badge> badges = redDotCache_;  // showing one may register others
  for (const Badge& badge : badges)
    if (badge.node && matches(badge))
      badge.node->SetActive(std::ranges::any_of(badge.keys, [this](RedDotKey key) { return GetRedDotCount(key) > 0; }));
}

}  // namespace shell
