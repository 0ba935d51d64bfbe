#pragma once
// When the pass dialog opens by itself, and the first-time guide's stage.
#include "foundation/singletons/singleton.h"

namespace activities {

class BattlePassController : public foundation::Singleton<BattlePassController> {
 public:
  enum class GuidType { OpenBattlePass = 1, GetFreeReward = 2, GuidShowDirectionsView = 3, GuidShowBuyBox = 4 };

  static constexpr const char* BattlePassDialogPath = "Prefabs/UI/Activity/BattlePass/BattlePassDialog";
  static constexpr const char* BattlePassActivityRewardTipPath =
      "Prefabs/UI/Activity/BattlePass/BattlePassActivityRewardTip";
  static constexpr const char* BattlePassGuideBoxPath = "Prefabs/UI/Activity/BattlePass/BattlePassGuideBox";
  static constexpr const char* BuyBattlePassBoxPath = "Prefabs/UI/Activity/BattlePass/BuyBattlePassBox";

  // The last won level unlocked a tier.
  bool IsLevelUp = false;

  void RefreshData();
  // Tiers unlocked since the dialog was last seen.
  bool LevelUp() const;
  bool CheckOpenBattlePass();
  // The queued opener, and the one the entrance's tap runs.
  static void OpenBattlePassDialog(bool initiative);
  static void OpenBuyBattlePassDialog();

  void SetGudiStage(GuidType stage) {
    stage_ = stage;
    isInGuid_ = true;
  }
  void GuidFinished() { isInGuid_ = false; }
  GuidType GuidStage() const { return stage_; }
  bool IsInGuid() const { return isInGuid_; }
  int CachedUnlockLevel() const { return unlockLevel_; }

 private:
  int unlockLevel_ = -1;
  GuidType stage_ = GuidType::OpenBattlePass;
  bool isInGuid_ = false;
};

}  // namespace activities
