#include "layout/open_findings.h"

namespace layout {

const std::vector<OpenFinding>& OpenFindings() {
  // clang-format off
  static const std::vector<OpenFinding> open = {
      // Prefabs/TradeUnion/TeamCreate
      {"Prefabs/TradeUnion/TeamCreate", Kind::OutsidePanel, "Create/Cost", "Create"},
      // Prefabs/UI/ProductUnlock/ProductUnlockDialog
      {"Prefabs/UI/ProductUnlock/ProductUnlockDialog", Kind::TextCovered, "Root/Goods", "Root/Title"},
      // Prefabs/UI/Store/StoreLayer
      {"Prefabs/UI/Store/StoreLayer", Kind::TextCovered, "Content/StoreLayer/Body/Scroll/Content/Gifts/StorePropGift1/Original/Strike", "Content/StoreLayer/Body/Scroll/Content/Gifts/StorePropGift1/Original/Price"},
      {"Prefabs/UI/Store/StoreLayer", Kind::TextCovered, "Content/StoreLayer/Body/Scroll/Content/Gifts/StorePropGift2/Original/Strike", "Content/StoreLayer/Body/Scroll/Content/Gifts/StorePropGift2/Original/Price"},
      // Prefabs/UI/Store/StorePopDialog
      {"Prefabs/UI/Store/StorePopDialog", Kind::TextCovered, "Root/Scroll/Content/Gifts/StorePropGift1/Original/Strike", "Root/Scroll/Content/Gifts/StorePropGift1/Original/Price"},
      {"Prefabs/UI/Store/StorePopDialog", Kind::TextCovered, "Root/Scroll/Content/Gifts/StorePropGift2/Original/Strike", "Root/Scroll/Content/Gifts/StorePropGift2/Original/Price"},
      // Prefabs/UI/TurnAdsControl
      {"Prefabs/UI/TurnAdsControl", Kind::TextCut, "Window/Content/Cell/Num", "Window"},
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
  };
  // clang-format on
  return open;
}

}  // namespace layout
