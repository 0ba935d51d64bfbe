#pragma once
// Constants that many features share: prop prices, energy cost, the starter pack, the festival window.
#include "data/config/const_config.h"

namespace data {

struct CommonConst : ConstConfig<CommonConst, "CommonConst"> {
  CONFIG_FIELDS((int, AdBreakCD),               // seconds of the notice before an interstitial
                (int, BattlePassHitPointTime),  // seconds per energy point with a bought pass
                (int, BattlePassUnLockLevel), (bool, CheckDeadSwitch), (bool, EnergyAdSwitch),
                (IntMap, EnergyAndPropInfo),  // the starter pack
                (int, EnergyReduceValue),     // energy cost of a failed or abandoned level
                (int, ExtraTimeBuyOnceNum), (int, ExtraTimeNeedGold), (int, FailTargetsStrip),
                (int, FreeAdRewardBoxCD),  // days
                (bool, FreeAdRewardBoxSwitch), (std::string, FreeCardBoxType), (int, FreezeBuyOnceNum),
                (int, FreezeNeedGold), (float, FreezeTime),  // seconds
                (bool, GameRestoreSwitch), (int, VendraPassBannerShowTimeLimit), (int, HintBuyOnceNum),
                (int, HintNeedGold), (int, IsBattlePassOpen), (int, MagicBuyOnceNum), (int, MagicNeedGold),
                (int, RefreshBuyOnceNum), (int, RefreshNeedGold), (IntList, ResetNameCostGold),  // by rename count
                (int, ReviveSendPropOpenLevel), (int, ShoppingCarBuyOnceNum), (int, ShoppingCarNeedGold),
                (float, ShowADFreeGiftInGameDelayTime), (std::string, SkinSystemTimeOpen),  // yyyyMMddHHmmss
                (std::string, SkinSystemTimeOut), (int, StarDoubleBuyOnceNum), (int, StarDoubleNeedGold),
                (std::string, ThemeInfo))
};

}  // namespace data
