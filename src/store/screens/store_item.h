#pragma once
// One item of the store bound to a catalogue entry: name, contents, discount, price and buy button; a gift offer of
// the home screen also counts down and hides itself when its time is up.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/ui/ui_component.h"
#include "store/catalogue/store_info.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace shell {
class MButton;
}

namespace store {

struct GiftData;

class StoreItem final : public engine::UiComponent {
 public:
  // Local y of the contents row with and without the ad-removal marks.
  static constexpr float kItemsYWithAds = 13, kItemsYWithoutAds = 45;

  struct PropInfo {
    engine::SceneObject* obj = nullptr;
    engine::Image* icon = nullptr;
    engine::Text* numTex = nullptr;
  };
  struct Parts {
    engine::Text *nameTx = nullptr, *priceTex = nullptr, *originalPriceTex = nullptr, *discountValue = nullptr,
                 *cdTex = nullptr;
    engine::SceneObject *discountObj = nullptr, *ads = nullptr, *adsObj = nullptr, *itemsTran = nullptr;
    shell::MButton* buyBtn = nullptr;
    std::vector<PropInfo> pInfos;
    PropInfo coinInfo;
    engine::Image* propsIcon = nullptr;
  };

  StoreItem(int index, Parts parts) : storeIndex(index), parts_(std::move(parts)) {}

  // -1: the item stays hidden.
  int storeIndex;

  void Init(const StoreInfo* storeInfo);
  // A gift offer of the home screen, with its countdown.
  void Init(const GiftData& giftData);
  void Buy(shell::MButton* = nullptr);

  const Parts& GetParts() const { return parts_; }
  const StoreInfo* Info() const;

  void OnCreated() override;
  void OnFrame() override;

 private:
  // Rows of prop id and count.
  void SetContents(const std::vector<std::pair<int, int>>& rows);

  Parts parts_;
  int storeId_ = 0;
  bool isGift_ = false;
  int64_t timeLeftSeconds_ = 0;
  double times_ = 0;
};

// "hh:mm:ss" of the seconds left; hours may have more digits.
std::string CountdownText(int64_t seconds);

}  // namespace store
