#pragma once
// The gold-block activity: its periods, which triples of a level turn gold, their hit points, the blocks collected
// in won levels and the player's row progress.
#include <unordered_map>
#include <vector>

#include "activities/goldblock/gold_block_tables.h"
#include "data/config/activity_info_config.h"
#include "foundation/events/event_subscriber.h"
#include "foundation/singletons/singleton.h"
#include "puzzle/model/collector.h"
#include "puzzle/model/game.h"

namespace puzzle {
class Product;
struct LevelData;
}  // namespace puzzle

namespace activities {

class GoldProductManager : public foundation::Singleton<GoldProductManager>, public foundation::IEventSender {
 public:
  struct GoldProductCreateInfo {
    int GoldProductCount = 0;
    float GrowthChance = 0;
  };

  // After each configuration load.
  void InitData();

  // Starts the new period's progress when one began since the last check.
  bool CheckGoldBlockActivityIsOpening();
  float GetRemainingTime();
  int LastTimeIssues() const;
  int ContinuedTime() const;
  int CoolDownTimeTime() const;
  // True once per save.
  bool IsFirstOpenActivity();

  // Level building and play.
  void SetGoldProductExist(const std::vector<const puzzle::LevelData*>& levelData, bool isLevelOpen,
                           const std::vector<bool>& isOpens);
  bool CanCreateGoldProduct(int productSurplus, bool controlCount, int stageIndex);
  bool CanPopGoldProduct(bool isInit);
  void AddGoldProduct(puzzle::Product* product);
  int GetProductHitPoint(const puzzle::Product* product) const;
  void RemoveGoldProduct(puzzle::Product* product);
  int AllGoldBlockCount() const { return allGoldBlockCount_; }
  int CollectCount() const { return collectCount_; }
  int GoldProductHitPoint() const { return goldBlockConst_ ? goldBlockConst_->GoldProductHitPoint : 0; }
  const std::vector<GoldProductCreateInfo>& RandomInfos() const { return randomInfos_; }
  float LastChance() const { return chance_; }

  // The home bar.
  int GoldBlockCount() const;
  int GoldBlockCountInActivity() const;
  // Null, logged, when the stored id is not a row.
  const GoldBlockActivityLevel* GetGoldBlockActivityInfoByLevel() const;
  void SetActiityInfo(int level, int count);

  // Parses "count:chance|count:chance"; malformed plans are skipped.
  static std::vector<GoldProductCreateInfo> ParsePlans(const std::string& text);

 private:
  void OnProductsMerge(const puzzle::Collector::ProductsMergeEvent& event);
  void OnGameEnd(const puzzle::Game::GameEndResultEvent& event);
  void StartNewIssues(int number);
  bool StageOpen(int stageIndex) const;

  std::vector<GoldProductCreateInfo> randomInfos_;
  std::vector<const puzzle::LevelData*> levelData_;
  std::vector<bool> isStageOpens_;
  bool isLevelOpen_ = false;
  std::vector<GoldProductCreateInfo> stageGoldProductInfo_;
  int alreadyCreateCount_ = 0;
  int checkTimes_ = 0;
  float chance_ = 0;
  int meanwhileAcount_ = 0;
  int allGoldBlockCount_ = 0;
  int collectCount_ = 0;
  std::unordered_map<const puzzle::Product*, int> products_;
  std::vector<puzzle::Product*> dataCache_;
  const data::ActivityInfo* goldBlockInfo_ = nullptr;
  const GoldBlockConst* goldBlockConst_ = nullptr;
  const GoldBlockActivityLevelConfig* goldBlockActivityLevelConfig_ = nullptr;
  foundation::EventSubscriber subscriber_;
};

}  // namespace activities
