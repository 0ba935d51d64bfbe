/*
 * Declares the rows of the gift tables, each paired with a TableConfig class that carries the
 * table's name, and one struct of single constants. CONFIG_FIELDS keeps a field's type and name
 * together in one list. Table cells hold plain ints, and code compares them with the enumerations
 * by casting, as the revive dialog does with Type.
 */
#pragma once
// The gift-offer tables, their constants and the enumerations that give their numbers a meaning.
#include <string>

#include "data/config/cells.h"
#include "data/config/const_config.h"
#include "data/config/table_config.h"
#include "play/ports/gift_port.h"

namespace store {

// These numbers are the values of Gift::Type in the table, so renumbering one here needs the same
// change in the data.
enum class GiftType { Ordinary = 1, NoAds = 2, Revive = 3, Combination = 4, DailyCombinationLoop = 5 };
// Not the numbering of Gift::BuyType, where a cell of 1 is a price of 1 gold and free is -1. Do
// not cast one to the other.
enum class GiftBuyType { OriginalPrice = 0, Free = 1, GoldCoin = 2 };
using play::GiftTriggerPosition;
// The keys of Gift::PopCd: a pair of 2 and 5 is an interval of 5 levels.
enum class GiftPopCdType { IntervalMinute = 0, IntervalDays = 1, IntervalLevelCount = 2 };
using play::ReviveWay;

// BuyType: -1 free, 0 or below real money, above 0 the price in gold. PopCd: GiftPopCdType to its value.
struct Gift {
  CONFIG_FIELDS((int, Id), (data::IntList, AssociatedGiftIds), (int, StoreId), (int, Type), (std::string, PopTemplate),
                (std::string, ShowTime), (data::IntList, ShowWeek), (data::TextList, PopOrConditions),
                (data::TextList, PopAndConditions), (data::IntList, TriggerPositions), (int, CanBuyCount),
                (int, CanAutoPopCount), (int, ContinueTime), (int, BuyType), (data::IntMap, PopCd),
                (std::string, Name), (std::string, Items), (int, Discount), (std::string, Decription))

  bool IsFree() const { return BuyType == -1; }
  bool IsGoldCoin() const { return BuyType > 0; }
  // Whatever the other two leave: 0 and -2 are cash, -1 is free, 50 is gold. Exactly one of the
  // three tests holds for each BuyType.
  bool IsCash() const { return !IsFree() && !IsGoldCoin(); }
};
class GiftConfig : public data::TableConfig<Gift, "Gift"> {};

// The combination lists hold rows "a:b:giftId" joined by "|".
struct GiftStalls {
  CONFIG_FIELDS((int, Id), (int, Stalls), (data::IntList, GiftIds), (std::string, CombinationNoviceGiftIds),
                (std::string, CombinationGiftIds), (std::string, DailyCombinationLoopGiftIds))
};
class GiftStallsConfig : public data::TableConfig<GiftStalls, "GiftStalls"> {};

// Type "String", "Int32", or anything else for a decimal filter.
struct GiftPopConditionFilter {
  CONFIG_FIELDS((int, Id), (std::string, Name), (std::string, Field), (std::string, Type), (std::string, Method),
                (data::TextList, Targets))
};
class GiftPopConditionFilterConfig : public data::TableConfig<GiftPopConditionFilter, "GiftPopConditionFilter"> {};

struct GiftPopConditionGroup {
  CONFIG_FIELDS((int, Id), (data::TextList, FiltersRequired), (data::TextList, FiltersExcluded), (std::string, Rule))
};
class GiftPopConditionGroupConfig : public data::TableConfig<GiftPopConditionGroup, "GiftPopConditionGroup"> {};

struct GiftConst : data::ConstConfig<GiftConst, "GiftConst"> {
  // GiftStallsUpCondition is read by tier, its first entry being the purchases that lift tier 1 to
  // tier 2. GiftManager bounds the default by the minimum and maximum before it stores it.
  CONFIG_FIELDS((int, DailyLoginGuideFramePopTimes), (int, GiftStallsDefault), (data::IntList, GiftStallsDownTime),
                (int, GiftStallsMax), (int, GiftStallsMin), (data::IntList, GiftStallsUpCondition), (int, LvBuyProp),
                (int, UnlockNoAdsLv))
};

}  // namespace store
