#pragma once
// Delayed callbacks ("alerts") on real time: they run through pauses, freezes and any time scale.
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <optional>

#include "foundation/singletons/node_singleton.h"
#include "foundation/time/server_clock.h"

namespace foundation {

class TimeManager : public NodeSingleton<TimeManager> {
 public:
  using Callback = std::function<void()>;

  // Runs the callback once, `delayTime` seconds from now. Ids count from 1. Of alerts due at the same moment the one
  // set last runs first.
  int SetupAlert(float delayTime, Callback callback);
  // The same, but the alert ends with its owner (a component, a scene object, any engine::Lifetimed).
  int SetupAlert(float delayTime, const engine::Lifetimed* owner, Callback callback);
  // At a second of the device's UTC clock. A past second runs the callback at once and gives 0. It runs as soon as
  // the device's clock reaches that second or as much real time has passed as was left when it was set, whichever
  // comes first: a clock moved forward runs it at once; after a clock moved back the callback finds the moment not
  // reached yet and sets up its alert again.
  int SetupAlertUTC(int64_t utcInSeconds, Callback callback);
  int SetupAlertUTC(int64_t utcInSeconds, const engine::Lifetimed* owner, Callback callback);
  // An id that is not pending changes nothing.
  void CancelAlert(int timerId);
  void ResetAll();

  // Asks the game service for its time; "ServerTimeSynced" is emitted when it answers.
  void GetServerTime() { serverClock_.Request(); }
  bool IsServerTimeSynced() const { return serverClock_.IsSynced(); }
  // A request for it has ended without a time; "ServerTimeFailed" was emitted then.
  bool HasServerTimeFailed() const { return serverClock_.HasFailed(); }
  // UTC epoch seconds; meaningful only once synced.
  double ServerTimeUTC() const { return serverClock_.UtcSeconds(); }

  void OnFrame() override;

 private:
  struct ActionEvent {
    int ID;
    double TimeStamp;
    std::optional<int64_t> utcSecond;  // of an absolute alert
    Callback Handler;
    std::shared_ptr<engine::Lifetime> owner;

    void Invoke() const;
  };

  int Add(double delayTime, std::optional<int64_t> utcSecond, const engine::Lifetimed* owner, Callback callback);
  void AddNode(ActionEvent alert);
  void ExecuteDelayActions();

  std::list<ActionEvent> delayActionList_;  // in ascending time stamp
  ServerClock serverClock_{*this};
};

}  // namespace foundation
