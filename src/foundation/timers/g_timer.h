#pragma once
// Callbacks on scaled frame time: every frame, once after a delay, or at an interval. Each list runs oldest first.
// A callback is dropped once its target or its condition object has been destroyed.
#include <functional>
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "foundation/delegate.h"
#include "foundation/singletons/g_singleton.h"

namespace foundation {

class GTimer : public GSingleton<GTimer> {
 public:
  using tickAction = Delegate<void()>;
  static constexpr int kEndless = -1;

  void Setup() override;

  // Adding a known callback renews its times. A missing callback, or a time of 0 or less, is ignored.
  void addUpdate(const tickAction& tick, const engine::Lifetimed* conditionObj = nullptr);
  void addDelay(const tickAction& tick, float tickTime, const engine::Lifetimed* conditionObj = nullptr);
  void addTick(const tickAction& tick, float tickTime, int count = kEndless,
               const engine::Lifetimed* conditionObj = nullptr);
  // Runs even when the callback's target is gone, so it must not touch that target; it cannot be removed.
  void addDelayForceExecute(const tickAction& tick, float tickTime);
  void removeUpdate(const tickAction& tick) { Remove(updates_, tick); }
  void removeDelay(const tickAction& tick) { Remove(delays_, tick); }
  void removeTick(const tickAction& tick) { Remove(ticks_, tick); }
  void clear();

  // One pass; the driver calls it each frame.
  void update();

  // Told how many seconds the application spent in the background.
  std::function<void(int)> onPauseResume;

 private:
  struct Timer {
    tickAction tick;
    std::shared_ptr<engine::Lifetime> condition;
    float remaining = 0;
    float interval = 0;
    int count = kEndless;
    bool removed = false;
  };
  using List = std::vector<std::shared_ptr<Timer>>;

  static void Add(List& list, const tickAction& tick, float time, int count, const engine::Lifetimed* conditionObj);
  static void Remove(List& list, const tickAction& tick);
  static bool canExecute(const Timer& timer);
  static void Pass(List& list, float deltaTime, bool lastCallIgnoresCondition);

  List updates_, delays_, ticks_;
};

}  // namespace foundation
