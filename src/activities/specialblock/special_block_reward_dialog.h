#pragma once
// Pays the special block: the base reward at once; get flies its icons, multiply offers a video for more.
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "activities/specialblock/icon_flights.h"
#include "data/config/cells.h"
#include "shell/ui/dialog_show.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
namespace economy {
class LeftRightMoveAdsCtl;
}

namespace activities {

class SpecialBlockRewardDialog final : public shell::DialogShow {
 public:
  static constexpr const char* kPath = "SpecialBlockRewardDialog";
  static constexpr const char* kSign = "LevelRewardItem";

  struct Parts {
    engine::Handle<engine::Text> propCountText, adMultipleCountTexT, moneyText;
    engine::Handle<shell::MButton> getBtn, adMultipleBtn;
    engine::Handle<economy::LeftRightMoveAdsCtl> arrow;
    engine::Handle<engine::Image> rewardIcon, adRewardIcon, flyObjectImage;
    engine::Handle<engine::SceneObject> moneyPropTransform, hintPropTransform, otherPropTransform;
  };

  SpecialBlockRewardDialog(engine::SceneObject* panel, Parts parts) : DialogShow(panel), parts_(std::move(parts)) {}

  // False when it cannot open; the call back is then the caller's.
  static bool Create(const data::IntMap& rewards, std::function<void()> callBack);
  void Show(const data::IntMap& rewards, std::function<void()> callBack);

  void ClickGet(shell::MButton* = nullptr);
  void ClickMultiple(shell::MButton* = nullptr);
  void SetMultiple(float multiple);
  // Icons in flight.
  std::size_t Flying() const { return flights_.Count(); }

  void OnFrame() override;

 private:
  void SetButtons(bool answer);
  void OnVideo(const std::string& result, int video);
  void ShowFlyMoney(int getCount);
  void Finish();

  Parts parts_;
  std::function<void()> callBack_;
  int rewardID_ = 0, rewardCount_ = 0, starCount_ = 0, flownCount_ = 0;
  float adMultiple_ = 1;
  bool videoAnswered_ = false;
  // The video being answered; an answer of an earlier one is late and counts nothing.
  int video_ = 0;
  bool finishing_ = false;
  float closeIn_ = -1;
  IconFlights flights_;
};

}  // namespace activities
