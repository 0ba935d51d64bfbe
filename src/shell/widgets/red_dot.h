#pragma once
// Badges that show while one of their keys has a positive count.
#include <functional>
#include <map>
#include <vector>

#include "engine/scene_object.h"
#include "foundation/singletons/singleton.h"

namespace shell {

enum class RedDotKey { Login = 0 };

class RedDotMonitor : public foundation::Singleton<RedDotMonitor> {
 public:
  // A badge that is already registered keeps its keys.
  void AddRedDot(engine::SceneObject* badge, std::vector<RedDotKey> keys);
  void Remove(const engine::SceneObject* badge);

  // The key's first action stays its updater; the given one runs once in any case.
  void RegisterRedDot(RedDotKey key, const std::function<void()>& action);
  void UpdateRedDotInfo(RedDotKey key) const;

  int GetRedDotCount(RedDotKey key) const;
  void UpdateRedDotCount(RedDotKey key, int count);

  void UpdateRedDotVisible(RedDotKey key) const;
  void UpdateRedDotVisible(const engine::SceneObject* badge) const;
  void UpdateAllRedDotVisible() const;

 private:
  struct Badge {
    engine::Handle<engine::SceneObject> node;
    std::vector<RedDotKey> keys;
  };

  void RefreshWhere(const std::function<bool(const Badge&)>& matches) const;

  std::vector<Badge> redDotCache_;
  std::map<RedDotKey, std::function<void()>> redDotUpdate_;
  std::map<RedDotKey, int> redDotCount_;
};

// Keeps a badge registered for as long as it exists.
class RedDot final : public engine::Component {
 public:
  RedDot(engine::SceneObject* icon, std::vector<RedDotKey> keys) : redDotIcon_(icon), redDotKeys_(std::move(keys)) {}

  void OnCreated() override { RedDotMonitor::Instance().AddRedDot(redDotIcon_.Get(), redDotKeys_); }
  void OnDestroyed() override { RedDotMonitor::Instance().Remove(redDotIcon_.Get()); }

 private:
  engine::Handle<engine::SceneObject> redDotIcon_;
  std::vector<RedDotKey> redDotKeys_;
};

}  // namespace shell
