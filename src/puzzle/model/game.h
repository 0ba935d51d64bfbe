#pragma once
// One running level: its shelves and collector, the clock, the combo and the stars, and the decision how it ends.
// The game owns every shelf and product of the level; share it (std::shared_ptr) with whatever points at them.
#include <deque>
#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <vector>

#include "data/prop_id.h"
#include "puzzle/model/collector.h"
#include "puzzle/model/delayed_steps.h"
#include "puzzle/model/kind_counts.h"
#include "puzzle/model/level.h"

namespace puzzle {

struct GameStatistics {
  int ReviveCount = 0;  // paid with gold
  int ReviveByAdCount = 0;
};

class Game : public engine::Lifetimed, public foundation::IEventSender {
 public:
  static constexpr float MaxComboTime = 12.f;

  struct GameEndResultEvent : foundation::EventBase<bool> {
    bool Won() const { return Field1(); }
  };
  struct LevelStagePass : foundation::EventBase<int, int> {
    int BeforeStageIndex() const { return Field1(); }
    int CurrentStageIndex() const { return Field2(); }
  };
  struct GameComboCountChangeEvent : foundation::EventBase<> {};
  // Too little time is left for another drop to land.
  struct GameNotInputTimeEvent : foundation::EventBase<> {};
  struct GameQuitEvent : foundation::EventBase<> {};
  struct FreePropNumberChange : foundation::EventBase<> {};
  struct GoldProductCollectedEvent : foundation::EventBase<glm::vec3> {
    const glm::vec3& Position() const { return Field1(); }
  };
  struct ChangeUserName : foundation::EventBase<> {};

  // Needs at least one stage.
  explicit Game(std::vector<StageInfo> stageInfos);

  puzzle::Level& Level() { return level_; }
  const puzzle::Level& Level() const { return level_; }
  puzzle::Collector& Collector() { return collector_; }
  const puzzle::Collector& Collector() const { return collector_; }
  puzzle::DelayedSteps& DelayedSteps() { return delayedSteps_; }
  GameStatistics& Statistics() { return statistics_; }

  // Level and stage.
  int CurrentLevel() const { return currentLevel_; }
  void SetCurrentLevel(int level) { currentLevel_ = level; }
  // The id of the first stage's row.
  int OriginalLevelID() const { return originalLevelID_; }
  void SetOriginalLevelID(int id) { originalLevelID_ = id; }
  const std::vector<StageInfo>& StageInfos() const { return stageInfos_; }
  int CurrentStage() const { return currentStage_; }
  void SetCurrentStage(int stage) { currentStage_ = stage; }
  bool IsMoreStage() const { return stageInfos_.size() > 1; }
  const puzzle::LevelData& LevelData() const { return *stageInfos_[currentStage_].LevelData; }

  // Goods of the current stage: those still in play, those it began with, those merged.
  int TotalProductCount() const;
  int CurrentStageMaxProductCount() const { return LevelData().TotalProductCount * kGroupSize; }
  int CompleteProductCount() const { return CurrentStageMaxProductCount() - TotalProductCount(); }
  float GetGameRemainingProgress() const;
  float GetGameCompleteProgress() const;
  // Goods of all stages.
  int AllProductCount() const;

  // Time, in seconds.
  void InitSetTime(float totalTime) { timer_ = totalTime_ = totalTime; }
  float Timer() const { return timer_; }
  void SetTimer(float seconds) { timer_ = seconds; }
  float TotalTime() const { return totalTime_; }
  float ReamingTimePercent() const { return totalTime_ > 0 ? timer_ / totalTime_ : 0; }
  // From a drop to its merge check; also the margin at the end of the time in which no input is taken.
  float LandingTime() const { return landingTime_; }
  void Update(float deltaTime);

  // Score.
  int ComboCount() const { return comboCount_; }
  // A new value restarts the combo timer.
  void SetComboCount(int count);
  float ComboTimer() const { return comboTimer_; }
  void SetComboTimer(float seconds) { comboTimer_ = seconds; }
  float GetCurrentComboMaxTime() const;
  int StarCount() const { return starCount_; }
  void SetStarCount(int count) { starCount_ = count; }

  // Free uses of props in this level. A change that would go below 0 is refused.
  int GetFreePropCount(data::PropID id) const;
  bool ChangeFreePropCount(data::PropID id, int delta);

  // Play.
  // The bookkeeping of one merged triple; the controller calls it for every Collector::ProductsMergeEvent.
  void OnProductsMerge(int productId);
  // With `useHint` the product goes to the collector; otherwise it has landed on its shelf.
  void CollectProduct(Product* product, bool useHint, bool isCar);
  // Appends the goods that complete a triple; those taken from the stash have no shelf. False when there are none.
  bool GetHintCollectProducts(ProductList& output);
  // Gives goods of the collector back to the shelves, last collected first.
  void ReturnCollectedProduct(int count);

  // The end.
  void CheckFinish();
  bool CheckIsDead() const;
  bool IsEnd() const { return isEnd_; }
  void End(bool won);
  // Play goes on after a revive.
  void ResetEnd();
  // The level is left: nothing that it has scheduled runs any more.
  void Quit();

 private:
  using Action = std::function<void()>;

  // Empty when the queue is. The action does nothing once the level has been left.
  Action TakeCollectEndAction();

  std::vector<StageInfo> stageInfos_;
  int currentStage_ = 0;
  int currentLevel_ = 0;
  int originalLevelID_ = 0;
  float timer_ = 0;
  float totalTime_ = 0;
  float passTime_ = 0;  // gathered towards the next time message
  float landingTime_;
  float comboTimer_ = 0;
  int comboCount_ = 0;
  int starCount_ = 0;
  bool isEnd_ = false;
  bool isNotInputTime_ = false;
  std::map<data::PropID, int> freePropCount_;
  GameStatistics statistics_;
  std::deque<Action> collectEndActions_;  // what remains of the latest merge step
  mutable ProductList frontScratch_;
  mutable KindCounts countScratch_;
  puzzle::DelayedSteps delayedSteps_;
  puzzle::Collector collector_;
  puzzle::Level level_;
};

}  // namespace puzzle
