#include "layout/open_findings.h"

namespace layout {

const std::vector<OpenFinding>& OpenFindings() {
  // clang-format off
  static const std::vector<OpenFinding> open = {
      // Prefabs/Scenes/MainScene
      {"Prefabs/Scenes/MainScene", Kind::OutsidePanel, "Top/Energy/Time", "Top/Energy"},
      {"Prefabs/Scenes/MainScene", Kind::TextCovered, "Content/SceneMainContent/Poster/Combo/Card", "Title"},
      {"Prefabs/Scenes/MainScene", Kind::TextCovered, "Content/SceneMainContent/Poster/Combo/Card/Icon", "Title"},
      {"Prefabs/Scenes/MainScene", Kind::TextCovered, "Content/SceneMainContent/TopBottom/BattlePass/Button/Icon", "Content/SceneMainContent/TopBottom/StarLeague/StarLeague/Time"},
      {"Prefabs/Scenes/MainScene", Kind::TextCovered, "Content/SceneMainContent/TopBottom/BattlePass/Button/RedDot", "Content/SceneMainContent/TopBottom/StarLeague/StarLeague/Time"},
      {"Prefabs/Scenes/MainScene", Kind::TextCovered, "Content/SceneMainContent/TopBottom/RoadToRiches/Button/Step", "Content/SceneMainContent/TopBottom/Victories/Time/Text"},
      {"Prefabs/Scenes/MainScene", Kind::TextCovered, "Content/SceneMainContent/TopBottom/RoadToRiches/Button/Step/Disc", "Content/SceneMainContent/TopBottom/Victories/Time/Text"},
      {"Prefabs/Scenes/MainScene", Kind::TextCovered, "Content/SceneMainContent/TopBottom/StarLeague/StarLeague/Icon", "Content/SceneMainContent/TopBottom/WinningStreak/WinningStreak/Time"},
      {"Prefabs/Scenes/MainScene", Kind::WidgetOverText, "Content/SceneMainContent/TopBottom/BattlePass/Button", "Content/SceneMainContent/TopBottom/BattlePass/Time/Text"},
      {"Prefabs/Scenes/MainScene", Kind::WidgetOverText, "Content/SceneMainContent/TopBottom/EndlessTreasure/Button", "Content/SceneMainContent/TopBottom/EndlessTreasure/Time/Text"},
      {"Prefabs/Scenes/MainScene", Kind::WidgetOverText, "Content/SceneMainContent/TopBottom/GiftButtons/GiftButton1/Entrance", "Content/SceneMainContent/TopBottom/GiftButtons/GiftButton1/Timer"},
      {"Prefabs/Scenes/MainScene", Kind::WidgetOverText, "Content/SceneMainContent/TopBottom/GiftButtons/GiftButton2/Entrance", "Content/SceneMainContent/TopBottom/GiftButtons/GiftButton2/Timer"},
      {"Prefabs/Scenes/MainScene", Kind::WidgetOverText, "Content/SceneMainContent/TopBottom/GoldBlock/Block", "Content/SceneMainContent/TopBottom/GoldBlock/Pending"},
      {"Prefabs/Scenes/MainScene", Kind::WidgetOverText, "Content/SceneMainContent/TopBottom/GoldBlock/Block", "Content/SceneMainContent/TopBottom/GoldBlock/Progress/Count"},
      {"Prefabs/Scenes/MainScene", Kind::WidgetOverText, "Content/SceneMainContent/TopBottom/GoldBlock/Block", "Content/SceneMainContent/TopBottom/GoldBlock/PropItem/Count"},
      {"Prefabs/Scenes/MainScene", Kind::WidgetOverText, "Content/SceneMainContent/TopBottom/RoadToRiches/Button", "Content/SceneMainContent/TopBottom/RoadToRiches/Time/Text"},
      {"Prefabs/Scenes/MainScene", Kind::WidgetOverText, "Content/SceneMainContent/TopBottom/Victories/Button", "Content/SceneMainContent/TopBottom/Victories/Time/Text"},
      {"Prefabs/Scenes/MainScene", Kind::WidgetOverText, "Top/Store", "Top/Gold/Text"},
      {"Prefabs/Scenes/MainScene", Kind::WidgetOverWidget, "Content/SceneMainContent/TopBottom/BattlePass/Button", "Content/SceneMainContent/TopBottom/StarLeague/StarLeague"},
      {"Prefabs/Scenes/MainScene", Kind::WidgetOverWidget, "Content/SceneMainContent/TopBottom/StarLeague/StarLeague", "Content/SceneMainContent/TopBottom/WinningStreak/WinningStreak"},
      // Prefabs/TradeUnion/TeamCreate
      {"Prefabs/TradeUnion/TeamCreate", Kind::OutsidePanel, "Create/Cost", "Create"},
      // Prefabs/UI/ProductUnlock/ProductUnlockDialog
      {"Prefabs/UI/ProductUnlock/ProductUnlockDialog", Kind::TextCovered, "Root/Goods", "Root/Title"},
      // Prefabs/UI/Ranking/RankingLayer
      {"Prefabs/UI/Ranking/RankingLayer", Kind::OutsidePanel, "Top/Energy/Time", "Top/Energy"},
      {"Prefabs/UI/Ranking/RankingLayer", Kind::WidgetOverText, "Content/RankingLayer/Top/All", "Title"},
      {"Prefabs/UI/Ranking/RankingLayer", Kind::WidgetOverText, "Content/RankingLayer/Top/Monthly", "Title"},
      {"Prefabs/UI/Ranking/RankingLayer", Kind::WidgetOverText, "Top/Store", "Top/Gold/Text"},
      // Prefabs/UI/Store/StoreLayer
      {"Prefabs/UI/Store/StoreLayer", Kind::OutsidePanel, "Top/Energy/Time", "Top/Energy"},
      {"Prefabs/UI/Store/StoreLayer", Kind::TextCovered, "Content/StoreLayer/Body/Scroll/Content/Gifts/StorePropGift1/Clock", "Title"},
      {"Prefabs/UI/Store/StoreLayer", Kind::TextCovered, "Content/StoreLayer/Body/Scroll/Content/Gifts/StorePropGift1/Items/Prop0/Icon", "Title"},
      {"Prefabs/UI/Store/StoreLayer", Kind::TextCovered, "Content/StoreLayer/Body/Scroll/Content/Gifts/StorePropGift1/Items/Prop1/Icon", "Title"},
      {"Prefabs/UI/Store/StoreLayer", Kind::TextCovered, "Content/StoreLayer/Body/Scroll/Content/Gifts/StorePropGift1/Items/Prop2/Icon", "Title"},
      {"Prefabs/UI/Store/StoreLayer", Kind::TextCovered, "Content/StoreLayer/Body/Scroll/Content/Gifts/StorePropGift1/Items/Prop3/Icon", "Title"},
      {"Prefabs/UI/Store/StoreLayer", Kind::TextCovered, "Content/StoreLayer/Body/Scroll/Content/Gifts/StorePropGift1/Original/Strike", "Content/StoreLayer/Body/Scroll/Content/Gifts/StorePropGift1/Original/Price"},
      {"Prefabs/UI/Store/StoreLayer", Kind::TextCovered, "Content/StoreLayer/Body/Scroll/Content/Gifts/StorePropGift2/Original/Strike", "Content/StoreLayer/Body/Scroll/Content/Gifts/StorePropGift2/Original/Price"},
      {"Prefabs/UI/Store/StoreLayer", Kind::WidgetOverText, "Content/StoreLayer/Body/Scroll/Content/Gifts/StorePropGift1/Buy", "Title"},
      {"Prefabs/UI/Store/StoreLayer", Kind::WidgetOverText, "Top/Store", "Top/Gold/Text"},
      // Prefabs/UI/Store/StorePopDialog
      {"Prefabs/UI/Store/StorePopDialog", Kind::TextCovered, "Root/Scroll/Content/Gifts/StorePropGift1/Original/Strike", "Root/Scroll/Content/Gifts/StorePropGift1/Original/Price"},
      {"Prefabs/UI/Store/StorePopDialog", Kind::TextCovered, "Root/Scroll/Content/Gifts/StorePropGift2/Original/Strike", "Root/Scroll/Content/Gifts/StorePropGift2/Original/Price"},
      // Prefabs/UI/TradeUnion/GetEnergyLayer
      {"Prefabs/UI/TradeUnion/GetEnergyLayer", Kind::OutsidePanel, "Top/Energy/Time", "Top/Energy"},
      {"Prefabs/UI/TradeUnion/GetEnergyLayer", Kind::WidgetOverText, "Top/Store", "Top/Gold/Text"},
      // Prefabs/UI/TradeUnion/TeamLayer
      {"Prefabs/UI/TradeUnion/TeamLayer", Kind::OutsidePanel, "Top/Energy/Time", "Top/Energy"},
      {"Prefabs/UI/TradeUnion/TeamLayer", Kind::WidgetOverText, "Top/Store", "Top/Gold/Text"},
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
