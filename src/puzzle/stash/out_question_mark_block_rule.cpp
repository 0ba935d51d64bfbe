/*
 * Works out once how many question-mark blocks a stage gets, then spreads them over its products.
 * The constructor sets the quota and the first interval; each BecomeQuestionMarkBlock call with a
 * product counts it and converts it once the interval is reached, after which a fresh interval is
 * drawn.
 */
#include "puzzle/stash/out_question_mark_block_rule.h"

#include <algorithm>
#include <cmath>

#include "data/config/config_manager.h"
#include "engine/log.h"
#include "puzzle/fixed_random.h"
#include "puzzle/model_random.h"
#include "puzzle/tables/level_data_const.h"
#include "puzzle/tables/level_tables.h"

namespace puzzle {
namespace {

// A negative askedCount means that the count is drawn: 15 percent of 90 products gives 13.5,
// rounded up to 14 blocks. Zero or more is taken as it stands.
int Quota(int lv, int askedCount, int productCount) {
  const auto& constants = data::ConfigManager::GetConfigOrEmpty<LevelDataConst>();
  if (constants.IsOpenQuestionMarkBlock != 1) return 0;
  if (askedCount >= 0) return askedCount;

  const data::FloatList& range = constants.OpenQuestionMarkBlockCountRandomRange;
  if (range.size() < 2) {
    engine::Log::Error("LevelDataConst: OpenQuestionMarkBlockCountRandomRange needs two numbers");
    return 0;
  }
  const int percent = FixedRandom(lv).Range(static_cast<int>(range[0] * 100.f), static_cast<int>(range[1] * 100.f) + 1);
  return static_cast<int>(std::ceil(static_cast<float>(percent) / 100.f * static_cast<float>(productCount)));
}

}  // namespace

// Quota reads productCount_, so that member must stay declared before questionMarkBlockCount_.
OutQuestionMarkBlockRule::OutQuestionMarkBlockRule(int lv, bool isOutQuestionMarkBlock, const LevelData& levelData)
    : productCount_(levelData.TotalProductCount * kGroupSize),
      questionMarkBlockCount_(isOutQuestionMarkBlock ? Quota(lv, levelData.QuestionMarkBlockCount, productCount_) : 0),
      remainingQuestionMarkBlockCount_(questionMarkBlockCount_) {
  CalculateOutQuestionMarkBlockInterval();
}

void OutQuestionMarkBlockRule::CalculateOutQuestionMarkBlockInterval() {
  if (questionMarkBlockCount_ <= 0) return;
  // 90 products and 14 blocks give a spacing of 6, so the draw gets the bounds 5 and 7; the floor
  // of 1 covers quotas near or above the product count.
  const int spacing = productCount_ / questionMarkBlockCount_;
  outQuestionMarkBlockInterval_ = std::max(ModelRandom::Instance().Range(spacing - 1, spacing + 1), 1);
}

void OutQuestionMarkBlockRule::BecomeQuestionMarkBlock(Product* product) {
  if (!product) return;
  // A block that falls on a gold or special product passes to the next plain one.
  ++productPopCount_;
  if (!product->IsPlain() || remainingQuestionMarkBlockCount_ <= 0 || productPopCount_ < outQuestionMarkBlockInterval_)
    return;
  CalculateOutQuestionMarkBlockInterval();
  productPopCount_ = 0;
  product->SetProductExtra(ProductExtra::QuestionMarkBlock);
  --remainingQuestionMarkBlockCount_;
}

}  // namespace puzzle
