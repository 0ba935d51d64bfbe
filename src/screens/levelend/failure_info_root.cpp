/*
 * Turns the state of the game just lost into the panel's texts, its bar and its two pairs of
 * alternatives. OnStarted reads it once, when the component starts. Goods are counted singly, but
 * the player sees groups, so the sums are divided by kGroupSize at the end.
 */
#include "screens/levelend/failure_info_root.h"

#include "data/config/common_const.h"
#include "data/config/config_manager.h"
#include "play/flow/game_manager.h"
#include "puzzle/model/game.h"
#include "shell/language/language_extend.h"

namespace screens {
namespace {

using puzzle::kGroupSize;

// The total counts every stage, so the cleared goods include those of the stages already passed.
int ClearedProductCount(const puzzle::Game& game) {
  // A stage's TotalProductCount is in groups, hence the factor: a passed stage of 10 adds 10 *
  // kGroupSize goods. The current stage adds just what CompleteProductCount reports.
  int cleared = game.CompleteProductCount();
  for (int stage = 0; stage < game.CurrentStage(); ++stage)
    cleared += game.StageInfos()[stage].LevelData->TotalProductCount * kGroupSize;
  return cleared;
}

}  // namespace

bool LostOnTime() { return play::GameManager::Instance().Timer() <= 0; }

const char* FailReasonKey() { return LostOnTime() ? "Language868" : "Language867"; }

void FailureInfoRoot::OnStarted() {
  const puzzle::Game* game = play::GameManager::Instance().Game();
  const int total = game ? game->AllProductCount() : 0, done = game ? ClearedProductCount(*game) : 0;
  const int lastCount = (total - done) / kGroupSize;
  parts_.progressText->SetText(foundation::Format("{0}/{1}", done / kGroupSize, total / kGroupSize));
  parts_.progress->SetFillAmount(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 0);

  // The comparison is strict: with a limit of 5, five groups left still show the exact count and
  // six show the general remark.
  const bool manyLeft = data::ConfigManager::GetConfigOrEmpty<data::CommonConst>().FailTargetsStrip < lastCount;
  parts_.noSeatsLeftRoot->SetActive(manyLeft);
  parts_.leftPackRoot->SetActive(!manyLeft);
  shell::LanguageExtend::SetLKey(parts_.completedNeedCountText.Get(), "Language870", lastCount);
  shell::LanguageExtend::SetLKey(parts_.failReasonText.Get(), FailReasonKey());
  parts_.outTimeObject->SetActive(LostOnTime());
  parts_.collectFullObject->SetActive(!LostOnTime());
}

}  // namespace screens
