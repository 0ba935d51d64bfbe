// The gift side of delivered purchases, the gold and free buys, and the crossed-out price text.
#include <cctype>

#include "data/db.h"
#include "data/player_manager.h"
#include "data/records/bag.h"
#include "data/records/gift_stalls.h"
#include "data/records/user.h"
#include "data/store/storage_mgr.h"
#include "engine/log.h"
#include "engine/services.h"
#include "foundation/events/dispatcher_mgr.h"
#include "foundation/events/event_dispatcher.h"
#include "foundation/text/format.h"
#include "foundation/text/price.h"
#include "foundation/text/strings.h"
#include "store/catalogue/direct_purchase_ref.h"
#include "store/gifts/gift_combination_manager.h"
#include "store/gifts/gift_manager.h"
#include "store/gifts/gift_time.h"
#include "store/purchase/stores_mgr.h"

namespace store {
namespace {

using data::DB;

// A plain range test also accepts the negative char values that bytes of a symbol such as € can
// have, for which std::isdigit is undefined.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// Purchases the player did not make skip the tier step and all counters but still deliver their
// gift.
void GiftManager::OnPurchaseSuccess(const StoreInfo& config, bool isUserBuy, const std::string& dillId) {
  if (isUserBuy) {
    UpStall(1);
    data::GiftStalls& record = DB::GiftStalls();
    record.SetLastBoughtLevel(data::PlayerManager::Instance().MaxPassedLevel());
    record.SetLastBoughtTime(NowText());
    record.SetInternalPurchaseTotalCount(record.InternalPurchaseTotalCount() + 1);
    // Null for entries that are not direct purchases; those touch only the general counters above.
    if (const DirectPurchase* direct = config.directPurchase) {
      const auto& byTrigger = engine::Service<DirectPurchaseRef>().DirectPurchaseIds();
      const auto gold = byTrigger.find(static_cast<int>(PurchaseTriggerType::Gold));
      // Independent of the type test below, so one purchase can raise both the gold counter and a
      // hint or freeze counter.
      if (gold != byTrigger.end() && std::ranges::find(gold->second, direct->Id) != gold->second.end())
        record.SetInternalPurchaseGoldCoinBuyCount(record.InternalPurchaseGoldCoinBuyCount() + 1);
      if (direct->PurchaseType == static_cast<int>(PurchaseType::PropHintSpecial))
        record.SetBuyHintPropDirectPurchaseCount(record.BuyHintPropDirectPurchaseCount() + 1);
      else if (direct->PurchaseType == static_cast<int>(PurchaseType::PropFreezeSpecial))
        record.SetBuyFreezePropDirectPurchaseCount(record.BuyFreezePropDirectPurchaseCount() + 1);
    }
  }
  // For an entry without a gift the work ends with the counters.
  if (config.gift) PurchaseSuccess(config, dillId);
}

// Needs an entry whose gift is set, which all three callers check first.
void GiftManager::PurchaseSuccess(const StoreInfo& config, const std::string& dillId) {
  const Gift& gift = *config.gift;
  AddBuyCount(gift);
  // The offer leaves both lists before the rewards are handed out, so it is no longer offered
  // while they are on show.
  RemoveGiftFromMainScene(gift);
  GiftCombinationManager::Instance().RemoveGift(gift);
  // The callback runs later and keeps only this pointer, so the entry must outlive the rewards
  // dialog.
  const StoreInfo* entry = &config;
  StoresMgr::Instance().RewardItems(config, dillId, [this, entry] {
    foundation::EventDispatcher::DispatchEvent<GiftPurchaseSuccessEvent>(this, entry);
    foundation::DispatcherMgr::Emit("BuySuccessCallBack", *entry);
  });
}

// Goes straight to PurchaseSuccess, bypassing OnPurchaseSuccess, where the tier step and the
// purchase counters are handled.
bool GiftManager::GoldCoinPurchaseSuccess(const GiftData& data) {
  if (data.BuyType != GiftBuyType::GoldCoin || !data.Config || !data.Config->gift) return false;
  data::Bag& bag = DB::Bag();
  // The bag refuses an overspend; then nothing is granted.
  if (!bag.CanModify(data::PropID::Money, -data.BuyCostGoldCoin)) return false;
  // The gold and the offer's items reach the disk together or not at all.
  const auto together = data::StorageMgr::Together();
  // The guard above is a named local so that it lives to the end of the function and covers both
  // this deduction and the grant. As an unnamed temporary it would end at once, before either.
  bag.Modify(data::PropID::Money, -data.BuyCostGoldCoin, "Gift", true, "");
  PurchaseSuccess(*data.Config, "");
  return true;
}

// Refuses a gift that is not free, so a paid offer cannot be granted through this path.
bool GiftManager::FreePurchaseSuccess(const GiftData& data) {
  if (data.BuyType != GiftBuyType::Free || !data.Config || !data.Config->gift) return false;
  PurchaseSuccess(*data.Config, "");
  return true;
}

// Splits at the outermost digits, so separators inside the number stay with the value. "$1,234.50"
// gives "$" and "1,234.50" with the symbol on the left; "4,99 €" gives "4,99" and " €" with it on
// the right.
void GiftManager::MoneySplit(const std::string& originMoney, std::string& symbol, std::string& value,
                             bool& isSymbolOnLeft) {
  const std::string text = foundation::Trim(originMoney);
  isSymbolOnLeft = text.empty() || !IsDigit(text.front());
  const std::size_t first = text.find_first_of("0123456789");
  // Without a digit there is nothing to split: the whole text becomes the value and the symbol is
  // empty.
  if (first == std::string::npos) {
    symbol.clear();
    value = text;
  } else if (isSymbolOnLeft) {
    // Spaces between symbol and number stay with the symbol, here and in the right-hand case, so
    // joining the parts again restores the spacing.
    symbol = text.substr(0, first);
    value = foundation::Trim(text.substr(first));
  } else {
    // Searches from the end, because the first non-digit may be a decimal mark: in "4,99 €" the
    // cut falls after the last 9, not at the comma.
    const std::size_t last = text.find_last_of("0123456789");
    value = foundation::Trim(text.substr(0, last + 1));
    symbol = text.substr(last + 1);
  }
}

std::string GiftManager::MoneyStrSale(const std::string& originMoney, float sale) {
  // No price gives no text, unlike a price without digits, which gives "0" below.
  if (originMoney.empty()) return {};
  std::string symbol, value;
  bool isSymbolOnLeft = true;
  engine::Log::Info(foundation::Format("MoneyStrSale str.Length:{0}", originMoney.size()));
  MoneySplit(originMoney, symbol, value, isSymbolOnLeft);
  engine::Log::Info("MoneyStrSale str:" + originMoney);
  engine::Log::Info(foundation::Format("MoneyStrSale isSymbolOnLeft:{0}", isSymbolOnLeft));
  engine::Log::Info("MoneyStrSale value:" + value);
  engine::Log::Info(foundation::Format("MoneyStrSale symbol:{0},value:{1},sale:{2},isSymbolOnLeft:{3}", symbol, value,
                                       sale, isSymbolOnLeft));
  // MoneySplit leaves the symbol empty when it finds no digit, so a text such as "Free" comes out
  // as plain "0".
  if (value.find_first_of("0123456789") == std::string::npos) {
    engine::Log::Info("MoneyStrSale Exception:no number in \"" + value + "\"");
    return symbol + "0";
  }
  // The original value goes in twice, once to be parsed and once as the model for the written
  // form. "4,99 €" with a sale of 2 becomes 9.98, written "9,98", and the next line puts " €" back
  // on its own side.
  const std::string amount = foundation::FormatAmountLike(foundation::GetPriceWithString(value) * sale, value);
  const std::string result = isSymbolOnLeft ? symbol + amount : amount + symbol;
  engine::Log::Info("MoneyStrSale result:" + result);
  return result;
}

}  // namespace store
