#include "online/progress.h"

#include "economy/chest/star_chest.h"
#include "economy/pigbank/pig_bank_manager.h"
#include "economy/userlevel/use_reward_layer.h"
#include "online/notice/notice_http_mgr.h"
#include "online/rank/rank_manager.h"
#include "screens/themes/skin_system_manager.h"

namespace online {

void Progress::GetNotice() { NoticeHttpMgr::Instance().GetNotice(); }

void Progress::UploadStarRank() { RankManager::I().UploadStarRank(); }

void Progress::AddPigBankGold() { economy::PigBankManager::Instance().AddWinGold(); }

bool Progress::IsPigBankFull() {
  const auto& bank = economy::PigBankManager::Instance();
  return bank.IsUnlock() && bank.IsFull();
}

std::string Progress::PigBankDialogPath() {
  std::string path = screens::SkinSystemManager::Instance().GetPigBankDialog();
  return path.empty() ? ProgressPort::PigBankDialogPath() : path;
}

void Progress::ShowUserLevelBar(engine::SceneObject& holder) { economy::BuildUseRewardLayer(holder); }

std::optional<int> Progress::StarChestCompletedNum() {
  const economy::ModelChest* chest = economy::StarChest::GetNowModelChest();
  if (!chest) return std::nullopt;
  return chest->CompletedNum;
}

}  // namespace online
