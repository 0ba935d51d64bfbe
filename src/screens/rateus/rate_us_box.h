#pragma once
// Asks once for a star rating; four or five stars lead to the game's page in the app store.
#include <functional>
#include <vector>

#include "screens/rateus/star_button.h"
#include "shell/ui/dialog_show.h"

namespace screens {

class RateUsBox final : public shell::DialogShow {
 public:
  static constexpr const char* kPath = "Prefabs/UI/GeneralPopBox/RateUsBox";
  static constexpr const char* kRatedKey = "RateUs_IsRate";

  struct Parts {
    engine::SpritePtr normalStar, shineStar;
    engine::Handle<engine::SceneObject> stars;
    engine::Handle<shell::MButton> rateButton;
  };

  RateUsBox(engine::SceneObject* panel, Parts parts) : DialogShow(panel), parts_(std::move(parts)) {}

  Callback CloseCall;

  void UpdateShowStar(int index);
  void OnRateClick(shell::MButton* button);
  // Closes it, reports the stars and goes on with whatever waited for it; also the close button's.
  void CloseBox(shell::MButton* = nullptr);
  void DoGoStore();
  int StarIndex() const { return starIndex_; }

  void OnCreated() override;
  void OnStarted() override;
  // The back key closes it as the close button does.
  void OnFrame() override;

 private:
  Parts parts_;
  std::vector<engine::Handle<StarButton>> starButtons_;
  int starIndex_ = 0;
  bool closed_ = false;
};

}  // namespace screens
