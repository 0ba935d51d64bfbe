#include "layout/open_findings.h"

namespace layout {

const std::vector<OpenFinding>& OpenFindings() {
  // clang-format off
  static const std::vector<OpenFinding> open = {
      // Prefabs/GM/GMLayer
      {"Prefabs/GM/GMLayer", Kind::OutsideScreen, "Root/Close", ""},
      {"Prefabs/GM/GMLayer", Kind::WidgetOverText, "Root/Close", "Root/Side/Des"},
      {"Prefabs/GM/GMLayer", Kind::WidgetOverText, "Root/List/Content/GMItem", "Root/Side/Des"},
      {"Prefabs/GM/GMLayer", Kind::WidgetOverWidget, "Root/Side/Input1", "Root/List/Content/GMItem"},
      {"Prefabs/GM/GMLayer", Kind::WidgetOverWidget, "Root/Side/InputFile/Input2", "Root/List/Content/GMItem"},
      // Prefabs/TradeUnion/TeamCreate
      {"Prefabs/TradeUnion/TeamCreate", Kind::OutsidePanel, "Create/Cost", "Create"},
      // Prefabs/UI/Activity/BattlePass/BattlePassActivityRewardTip
      {"Prefabs/UI/Activity/BattlePass/BattlePassActivityRewardTip", Kind::OutsidePanel, "Bubble/Rewards/Reward/Count", "Bubble/Rewards/Reward"},
      {"Prefabs/UI/Activity/BattlePass/BattlePassActivityRewardTip", Kind::OutsideScreen, "Bubble/Rewards/Reward/Count", ""},
      // Prefabs/UI/Activity/BattlePass/BattlePassDialog
      {"Prefabs/UI/Activity/BattlePass/BattlePassDialog", Kind::WidgetOverText, "Root/List/Content/Item/LockIcon", "Root/List/Content/Item/Level"},
      // Prefabs/UI/Activity/StarActivity/RewardInfoTipOnStarActivity
      {"Prefabs/UI/Activity/StarActivity/RewardInfoTipOnStarActivity", Kind::OutsidePanel, "Bg/Items/Cell/Count", "Bg/Items/Cell"},
      // Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityDialog
      {"Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityDialog", Kind::WidgetOverText, "Root/Track/Chest1/Bg", "Root/Track/Chest1/Condition"},
      {"Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityDialog", Kind::WidgetOverText, "Root/Track/Chest2/Bg", "Root/Track/Chest2/Condition"},
      {"Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityDialog", Kind::WidgetOverText, "Root/Track/Chest3/Bg", "Root/Track/Chest3/Condition"},
      {"Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityDialog", Kind::WidgetOverText, "Root/Track/Chest4/Bg", "Root/Track/Chest4/Condition"},
      {"Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityDialog", Kind::WidgetOverText, "Root/Track/Chest5/Bg", "Root/Track/Chest5/Condition"},
      // Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityDialogWinter
      {"Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityDialogWinter", Kind::WidgetOverText, "Root/Track/Chest1/Bg", "Root/Track/Chest1/Condition"},
      {"Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityDialogWinter", Kind::WidgetOverText, "Root/Track/Chest2/Bg", "Root/Track/Chest2/Condition"},
      {"Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityDialogWinter", Kind::WidgetOverText, "Root/Track/Chest3/Bg", "Root/Track/Chest3/Condition"},
      {"Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityDialogWinter", Kind::WidgetOverText, "Root/Track/Chest4/Bg", "Root/Track/Chest4/Condition"},
      {"Prefabs/UI/Activity/VictoriesActivity/VictoriesActivityDialogWinter", Kind::WidgetOverText, "Root/Track/Chest5/Bg", "Root/Track/Chest5/Condition"},
      // Prefabs/UI/Fail/FailureDialog
      {"Prefabs/UI/Fail/FailureDialog", Kind::OutsidePanel, "Panel/Root/StreakTip", "Panel/Root"},
      {"Prefabs/UI/Fail/FailureDialog", Kind::OutsidePanel, "Panel/Root/Window/MedalTipOne/WinningStreakTip", "Panel/Root/Window"},
      {"Prefabs/UI/Fail/FailureDialog", Kind::TextCut, "Panel/Root/Window/MedalTipOne/WinningStreakTip", "Panel/Root/Window"},
      {"Prefabs/UI/Fail/FailureDialog", Kind::WidgetOverText, "Panel/FreeGold/FreeGold/Button", "Panel/FreeGold/FreeGold/Num/Text"},
      // Prefabs/UI/GeneralPopBox/BuyPropDialog
      {"Prefabs/UI/GeneralPopBox/BuyPropDialog", Kind::OutsidePanel, "Root/Cost/CostItem0/Icon", "Root"},
      {"Prefabs/UI/GeneralPopBox/BuyPropDialog", Kind::OutsidePanel, "Root/GoldBanner/Back", "Root"},
      {"Prefabs/UI/GeneralPopBox/BuyPropDialog", Kind::OutsidePanel, "Root/GoldBanner/Buy", "Root"},
      {"Prefabs/UI/GeneralPopBox/BuyPropDialog", Kind::OutsidePanel, "Root/GoldBanner/Gold", "Root"},
      {"Prefabs/UI/GeneralPopBox/BuyPropDialog", Kind::OutsidePanel, "Root/GoldBanner/Icon", "Root"},
      // Prefabs/UI/GeneralPopBox/GetEnergyBox
      {"Prefabs/UI/GeneralPopBox/GetEnergyBox", Kind::OutsidePanel, "Root/Cost/CostItem0/Icon", "Root"},
      {"Prefabs/UI/GeneralPopBox/GetEnergyBox", Kind::TextCovered, "Root/Cost/CostItem1/Icon", "Root/Cost/CostItem0/BuyButton/Text"},
      {"Prefabs/UI/GeneralPopBox/GetEnergyBox", Kind::WidgetOverText, "Root/Cost/CostItem0/BuyButton", "Root/Cost/CostItem1/Count"},
      // Prefabs/UI/Gift/GiftCombinationDialog
      {"Prefabs/UI/Gift/GiftCombinationDialog", Kind::OutsideScreen, "Root/Close", ""},
      {"Prefabs/UI/Gift/GiftCombinationDialog", Kind::TextCovered, "Root/Offer1", "Root/Timer/Time"},
      {"Prefabs/UI/Gift/GiftCombinationDialog", Kind::TextCovered, "Root/Offer2", "Root/Timer/Time"},
      // Prefabs/UI/Gift/GiftCombinationLoopDialog
      {"Prefabs/UI/Gift/GiftCombinationLoopDialog", Kind::OutsideScreen, "Root/Close", ""},
      {"Prefabs/UI/Gift/GiftCombinationLoopDialog", Kind::TextCovered, "Root/Offer0", "Root/Timer/Time"},
      // Prefabs/UI/Gift/GiftDialog
      {"Prefabs/UI/Gift/GiftDialog", Kind::OutsidePanel, "Root/Rewards/RewardParent/RewardItem/Card", "Root/Rewards"},
      {"Prefabs/UI/Gift/GiftDialog", Kind::OutsidePanel, "Root/Rewards/RewardParent/RewardItem/Icon", "Root/Rewards"},
      {"Prefabs/UI/Gift/GiftDialog", Kind::OutsidePanel, "Root/Rewards/RewardParent/RewardItem/Value", "Root/Rewards"},
      // Prefabs/UI/GoldBlock/MakeSureRestartGame
      {"Prefabs/UI/GoldBlock/MakeSureRestartGame", Kind::TextCovered, "Root/Window/MedalTipTwo/Turntable/Hub/Arrow/Needle", "Root/Window/MedalTipTwo/Turntable/Hub/Medals0"},
      // Prefabs/UI/GoldBlock/MakeSureReturnHome
      {"Prefabs/UI/GoldBlock/MakeSureReturnHome", Kind::TextCovered, "Root/Window/MedalTipTwo/Turntable/Hub/Arrow/Needle", "Root/Window/MedalTipTwo/Turntable/Hub/Medals0"},
      // Prefabs/UI/ProductUnlock/ProductUnlockDialog
      {"Prefabs/UI/ProductUnlock/ProductUnlockDialog", Kind::TextCovered, "Root/Goods", "Root/Title"},
      // Prefabs/UI/Store/StoreLayer
      {"Prefabs/UI/Store/StoreLayer", Kind::TextCovered, "Content/StoreLayer/Body/Scroll/Content/Gifts/StorePropGift1/Original/Strike", "Content/StoreLayer/Body/Scroll/Content/Gifts/StorePropGift1/Original/Price"},
      {"Prefabs/UI/Store/StoreLayer", Kind::TextCovered, "Content/StoreLayer/Body/Scroll/Content/Gifts/StorePropGift2/Original/Strike", "Content/StoreLayer/Body/Scroll/Content/Gifts/StorePropGift2/Original/Price"},
      // Prefabs/UI/Store/StorePopDialog
      {"Prefabs/UI/Store/StorePopDialog", Kind::OutsideScreen, "Root/Close", ""},
      {"Prefabs/UI/Store/StorePopDialog", Kind::TextCovered, "Root/Scroll/Content/Gifts/StorePropGift1/Original/Strike", "Root/Scroll/Content/Gifts/StorePropGift1/Original/Price"},
      {"Prefabs/UI/Store/StorePopDialog", Kind::TextCovered, "Root/Scroll/Content/Gifts/StorePropGift2/Original/Strike", "Root/Scroll/Content/Gifts/StorePropGift2/Original/Price"},
      // Prefabs/UI/TurnAdsControl
      {"Prefabs/UI/TurnAdsControl", Kind::TextCut, "Window/Content/Cell/Num", "Window"},
      // Prefabs/UI/Victory/VictoryDialog
      {"Prefabs/UI/Victory/VictoryDialog", Kind::OutsidePanel, "Panel/DialogRoot/Root/OfferBanner/BattlePassActivaceBanner/Back", "Panel/DialogRoot/Root"},
      {"Prefabs/UI/Victory/VictoryDialog", Kind::OutsidePanel, "Panel/DialogRoot/Root/OfferBanner/BattlePassActivaceBanner/Buy", "Panel/DialogRoot/Root"},
      {"Prefabs/UI/Victory/VictoryDialog", Kind::OutsidePanel, "Panel/DialogRoot/Root/OfferBanner/BattlePassActivaceBanner/Pass", "Panel/DialogRoot/Root"},
      {"Prefabs/UI/Victory/VictoryDialog", Kind::OutsidePanel, "Panel/DialogRoot/Root/OfferBanner/BattlePassActivaceBanner/Text", "Panel/DialogRoot/Root"},
      {"Prefabs/UI/Victory/VictoryDialog", Kind::OutsidePanel, "Panel/DialogRoot/Root/Rays", "Panel/DialogRoot/Root"},
      {"Prefabs/UI/Victory/VictoryDialog", Kind::WidgetOverText, "Panel/DialogRoot/Root/OfferBanner/BattlePassActivaceBanner/Buy", "Panel/DialogRoot/Root/OfferBanner/BattlePassActivaceBanner/Text"},
      // WinningStreakRankDialog
      {"WinningStreakRankDialog", Kind::OutsidePanel, "Root/Own/ShowRewards/Chest/Chest/Body/Box/Edge", "Root/Own"},
      {"WinningStreakRankDialog", Kind::OutsidePanel, "Root/Own/ShowRewards/Chest/Chest/Body/Box/Strap", "Root/Own"},
      {"WinningStreakRankDialog", Kind::OutsidePanel, "Root/Own/ShowRewards/Chest/Chest/Body/Box/StrapEdge", "Root/Own"},
      {"WinningStreakRankDialog", Kind::OutsidePanel, "Root/ScrollView/Content/Slot/OtherItem/ShowRewards/Chest/Chest/Body/Box/Edge", "Root/ScrollView/Content/Slot/OtherItem"},
      {"WinningStreakRankDialog", Kind::OutsidePanel, "Root/ScrollView/Content/Slot/OtherItem/ShowRewards/Chest/Chest/Body/Box/Strap", "Root/ScrollView/Content/Slot/OtherItem"},
      {"WinningStreakRankDialog", Kind::OutsidePanel, "Root/ScrollView/Content/Slot/OtherItem/ShowRewards/Chest/Chest/Body/Box/StrapEdge", "Root/ScrollView/Content/Slot/OtherItem"},
      {"WinningStreakRankDialog", Kind::OutsidePanel, "Root/ScrollView/Content/Slot/OwnItem/ShowRewards/Chest/Chest/Body/Box/Edge", "Root/ScrollView/Content/Slot/OwnItem"},
      {"WinningStreakRankDialog", Kind::OutsidePanel, "Root/ScrollView/Content/Slot/OwnItem/ShowRewards/Chest/Chest/Body/Box/Strap", "Root/ScrollView/Content/Slot/OwnItem"},
      {"WinningStreakRankDialog", Kind::OutsidePanel, "Root/ScrollView/Content/Slot/OwnItem/ShowRewards/Chest/Chest/Body/Box/StrapEdge", "Root/ScrollView/Content/Slot/OwnItem"},
      {"WinningStreakRankDialog", Kind::OutsideScreen, "Root/Own/ShowRewards", ""},
      {"WinningStreakRankDialog", Kind::TextCovered, "Root/Turntable/Hub/Arrow/Needle", "Root/Turntable/Hub/Medals4"},
      {"WinningStreakRankDialog", Kind::WidgetOverText, "Root/Own/ShowRewards", "Root/Own/Medals/Text"},
      {"WinningStreakRankDialog", Kind::WidgetOverText, "Root/Own/ShowRewards", "Root/Own/Name"},
      {"WinningStreakRankDialog", Kind::WidgetOverText, "Root/Own/ShowRewards", "Root/Turntable/ArrowMedals"},
      {"WinningStreakRankDialog", Kind::WidgetOverText, "Root/ScrollView/Content/Slot/OtherItem/ShowRewards", "Root/ScrollView/Content/Slot/OtherItem/Medals/Text"},
      {"WinningStreakRankDialog", Kind::WidgetOverText, "Root/ScrollView/Content/Slot/OtherItem/ShowRewards", "Root/ScrollView/Content/Slot/OwnItem/Name"},
      {"WinningStreakRankDialog", Kind::WidgetOverText, "Root/ScrollView/Content/Slot/OwnItem/ShowRewards", "Root/ScrollView/Content/Slot/OtherItem/Medals/Text"},
      {"WinningStreakRankDialog", Kind::WidgetOverText, "Root/ScrollView/Content/Slot/OwnItem/ShowRewards", "Root/ScrollView/Content/Slot/OwnItem/Medals/Text"},
      {"WinningStreakRankDialog", Kind::WidgetOverText, "Root/ScrollView/Content/Slot/OwnItem/ShowRewards", "Root/ScrollView/Content/Slot/OwnItem/Name"},
      {"WinningStreakRankDialog", Kind::WidgetOverWidget, "Root/ScrollView/Content/Slot/OtherItem/ShowRewards", "Root/ScrollView/Content/Slot/OtherItem/ShowRewards"},
      {"WinningStreakRankDialog", Kind::WidgetOverWidget, "Root/ScrollView/Content/Slot/OtherItem/ShowRewards", "Root/ScrollView/Content/Slot/OwnItem/ShowRewards"},
      {"WinningStreakRankDialog", Kind::WidgetOverWidget, "Root/ScrollView/Content/Slot/OwnItem/ShowRewards", "Root/Own/ShowRewards"},
      // WinningStreakRankEndDialog
      {"WinningStreakRankEndDialog", Kind::OutsidePanel, "Root/Own/ShowRewards/Chest/Chest/Body/Box/Edge", "Root/Own"},
      {"WinningStreakRankEndDialog", Kind::OutsidePanel, "Root/Own/ShowRewards/Chest/Chest/Body/Box/Strap", "Root/Own"},
      {"WinningStreakRankEndDialog", Kind::OutsidePanel, "Root/Own/ShowRewards/Chest/Chest/Body/Box/StrapEdge", "Root/Own"},
      {"WinningStreakRankEndDialog", Kind::OutsidePanel, "Root/ScrollView/Content/Slot/OtherItem/ShowRewards/Chest/Chest/Body/Box/Edge", "Root/ScrollView/Content/Slot/OtherItem"},
      {"WinningStreakRankEndDialog", Kind::OutsidePanel, "Root/ScrollView/Content/Slot/OtherItem/ShowRewards/Chest/Chest/Body/Box/Strap", "Root/ScrollView/Content/Slot/OtherItem"},
      {"WinningStreakRankEndDialog", Kind::OutsidePanel, "Root/ScrollView/Content/Slot/OtherItem/ShowRewards/Chest/Chest/Body/Box/StrapEdge", "Root/ScrollView/Content/Slot/OtherItem"},
      {"WinningStreakRankEndDialog", Kind::OutsidePanel, "Root/ScrollView/Content/Slot/OwnItem/ShowRewards/Chest/Chest/Body/Box/Edge", "Root/ScrollView/Content/Slot/OwnItem"},
      {"WinningStreakRankEndDialog", Kind::OutsidePanel, "Root/ScrollView/Content/Slot/OwnItem/ShowRewards/Chest/Chest/Body/Box/Strap", "Root/ScrollView/Content/Slot/OwnItem"},
      {"WinningStreakRankEndDialog", Kind::OutsidePanel, "Root/ScrollView/Content/Slot/OwnItem/ShowRewards/Chest/Chest/Body/Box/StrapEdge", "Root/ScrollView/Content/Slot/OwnItem"},
      {"WinningStreakRankEndDialog", Kind::OutsideScreen, "Root/Own/ShowRewards", ""},
      {"WinningStreakRankEndDialog", Kind::WidgetOverText, "Root/Own/ShowRewards", "Root/Own/Medals/Text"},
      {"WinningStreakRankEndDialog", Kind::WidgetOverText, "Root/Own/ShowRewards", "Root/Own/Name"},
      {"WinningStreakRankEndDialog", Kind::WidgetOverText, "Root/ScrollView/Content/Slot/OtherItem/ShowRewards", "Root/ScrollView/Content/Slot/OtherItem/Medals/Text"},
      {"WinningStreakRankEndDialog", Kind::WidgetOverText, "Root/ScrollView/Content/Slot/OtherItem/ShowRewards", "Root/ScrollView/Content/Slot/OwnItem/Medals/Text"},
      {"WinningStreakRankEndDialog", Kind::WidgetOverText, "Root/ScrollView/Content/Slot/OtherItem/ShowRewards", "Root/ScrollView/Content/Slot/OwnItem/Name"},
      {"WinningStreakRankEndDialog", Kind::WidgetOverText, "Root/ScrollView/Content/Slot/OwnItem/ShowRewards", "Root/ScrollView/Content/Slot/OtherItem/Medals/Text"},
      {"WinningStreakRankEndDialog", Kind::WidgetOverText, "Root/ScrollView/Content/Slot/OwnItem/ShowRewards", "Root/ScrollView/Content/Slot/OwnItem/Medals/Text"},
      {"WinningStreakRankEndDialog", Kind::WidgetOverText, "Root/ScrollView/Content/Slot/OwnItem/ShowRewards", "Root/ScrollView/Content/Slot/OwnItem/Name"},
      {"WinningStreakRankEndDialog", Kind::WidgetOverWidget, "Root/ScrollView/Content/Slot/OtherItem/ShowRewards", "Root/ScrollView/Content/Slot/OtherItem/ShowRewards"},
      {"WinningStreakRankEndDialog", Kind::WidgetOverWidget, "Root/ScrollView/Content/Slot/OtherItem/ShowRewards", "Root/ScrollView/Content/Slot/OwnItem/ShowRewards"},
      {"WinningStreakRankEndDialog", Kind::WidgetOverWidget, "Root/ScrollView/Content/Slot/OwnItem/ShowRewards", "Root/Own/ShowRewards"},
      // WinningStreakRankRewardTip
      {"WinningStreakRankRewardTip", Kind::OutsidePanel, "Node/Bg/Items/Cell/Count", "Node/Bg/Items/Cell"},
  };
  // clang-format on
  return open;
}

}  // namespace layout
