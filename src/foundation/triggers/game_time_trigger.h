#pragma once
// Named counters of played seconds, which stand still while the game is paused or out of focus.
// The empty key stands for the key generated last.
#include <memory>
#include <string>

#include "engine/component.h"
#include "foundation/time/date_time.h"
#include "foundation/triggers/keyed_records.h"

namespace foundation {

struct TimeTriggerOne {
  void Init();
  // Counts the whole seconds since the mark and moves the mark.
  void Update(DateTime now);

  std::string key;
  int nTime = 0;
  DateTime dateTime;
  bool bEnd = false;
};

class GameTimeTrigger : public engine::Component {
 public:
  static GameTimeTrigger& I();

  // The empty key generates a new one; a known trigger starts again.
  std::shared_ptr<TimeTriggerOne> Create(const std::string& key = "");
  void Clear(const std::string& key = "") { triggers_.Remove(key); }
  void Clear(const TimeTriggerOne& one) { Clear(one.key); }
  // As counted at the last pause.
  int GetTime(const std::string& key = "") const;
  // Counts up to now and stops the trigger.
  int EndTime(const std::string& key = "");

  // Counts up to now; moves the marks to now without counting.
  void UpdateGameTime();
  void StartGameTime();

  void OnCreated() override;
  void OnAppFocus(bool focused) override;

 private:
  void OnSetGamePause(bool paused, const std::string& caller);

  KeyedRecords<TimeTriggerOne> triggers_;
};

}  // namespace foundation
