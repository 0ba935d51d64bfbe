#pragma once
// The features outside the level that move on with the player's progress, behind play::ProgressPort: the one
// provider of the port, on top of the screens' methods. Each later feature adds its own methods here.
#include <optional>

#include "screens/home/home_screen.h"

namespace online {

class Progress final : public screens::ScreensProgress {
 public:
  void GetNotice() override;
  void UploadStarRank() override;

  // The pig bank and the star chest.
  void AddPigBankGold() override;
  bool IsPigBankFull() override;
  std::optional<int> StarChestCompletedNum() override;
  // The player level.
  void ShowUserLevelBar(engine::SceneObject& holder) override;
  std::string PigBankDialogPath() override;
};

}  // namespace online
