#pragma once
// The player values that gift conditions compare, one getter per label. A label is its getter's name without
// "Get", its words joined by "_": GetDailyPassLevel gives "Daily_Pass_Level". All labels are integers.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/labels/user_labels.h"

namespace store {

struct GiftPopConditionLabelGetterAttribute {
  explicit GiftPopConditionLabelGetterAttribute(std::string field, bool isNeedGiftId = false)
      : Field(std::move(field)), IsNeedGiftId(isNeedGiftId) {}

  // The label under which the result is stored.
  std::string Field;
  // The getter takes the tested gift's id.
  bool IsNeedGiftId;
};

struct GiftLabelGetter {
  std::string Name;
  std::optional<GiftPopConditionLabelGetterAttribute> Attribute;
  // The gift id is passed only where the attribute asks for it.
  data::LabelValue (*Invoke)(int giftId) = nullptr;
};

class GiftPopConditionLabelGetters {
 public:
  // The 38 getters in declaration order.
  static const std::vector<GiftLabelGetter>& GetMethodInfos();
  // By exact name ("GetPassLevel"); null when there is none.
  static const GiftLabelGetter* GetMethodInfo(std::string_view methodName);
};

}  // namespace store
