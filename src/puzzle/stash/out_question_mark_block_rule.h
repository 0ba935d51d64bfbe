#pragma once
// Turns about every n-th product that a stage hands out into a question-mark block, until its quota is used up.
#include <memory>

#include "puzzle/model/product.h"

namespace engine {
struct Material;
class Template;
}  // namespace engine

namespace puzzle {

struct LevelData;

class OutQuestionMarkBlockRule {
 public:
  // The look of a block and the sign over it; loaded once.
  static std::shared_ptr<engine::Material> GetQuestionMarkBlockMaterial();
  static std::shared_ptr<engine::Template> GetQuestionMarkTemplate();

  // `lv` is the level number, which fixes a random quota.
  OutQuestionMarkBlockRule(int lv, bool isOutQuestionMarkBlock, const LevelData& levelData);

  int QuestionMarkBlockCount() const { return questionMarkBlockCount_; }
  // Null is ignored.
  void BecomeQuestionMarkBlock(Product* product);

 private:
  void CalculateOutQuestionMarkBlockInterval();

  int productCount_;
  int questionMarkBlockCount_;
  int remainingQuestionMarkBlockCount_;
  int productPopCount_ = 0;  // since the last block
  int outQuestionMarkBlockInterval_ = 0;
};

}  // namespace puzzle
