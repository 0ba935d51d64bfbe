/*
 * Runs the star rating. A tapped star reports its index, UpdateShowStar repaints the row and
 * enables or disables the rate button, and the rate button, close button and back key all end in
 * CloseBox, which passes control to the waiting CloseCall.
 */
#include "screens/rateus/rate_us_box.h"

#include "data/ports/analytics_port.h"
#include "data/store/storage_mgr.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/settings.h"

namespace screens {

using engine::Service;

void RateUsBox::OnCreated() {
  DialogShow::OnCreated();
  if (parts_.stars) {
    int i = 0;
    for (const auto& child : parts_.stars->Children()) {
      auto* star = child->GetComponent<StarButton>();
      if (!star) continue;
      // Counts only children that are stars, so the index matches the position in starButtons_.
      star->index = i++;
      star->callback = [this](int index) { UpdateShowStar(index); };
      starButtons_.emplace_back(star);
    }
  }
  if (parts_.rateButton) parts_.rateButton->onClick.AddListener(this, &RateUsBox::OnRateClick);
}

void RateUsBox::OnStarted() {
  DialogShow::OnStarted();
  // Grey until the fourth or fifth star.
  if (parts_.rateButton) parts_.rateButton->SetInteractable(false);
  Service<data::AnalyticsPort>().Track("Rate_Us_Open", {});
}

void RateUsBox::OnFrame() {
  if (Owner().GetInput().KeyDown(engine::Key::Back)) CloseBox();
}

void RateUsBox::UpdateShowStar(int index) {
  // The index starts at 0: tapping the fourth star gives 3, which lights stars 0 to 3 and enables
  // the button. A later tap on a lower star disables it again.
  if (parts_.rateButton) parts_.rateButton->SetInteractable(index > 2);
  if (index < 0 || index >= static_cast<int>(starButtons_.size())) return;
  starIndex_ = index;
  for (std::size_t i = 0; i < starButtons_.size(); ++i)
    if (starButtons_[i]) starButtons_[i]->ShowStar(static_cast<int>(i) <= index ? parts_.shineStar : parts_.normalStar);
}

void RateUsBox::OnRateClick(shell::MButton*) {
  data::StorageMgr::SetBool(kRatedKey, true);
  if (starIndex_ > 2) DoGoStore();
  CloseBox();
}

void RateUsBox::DoGoStore() {
  const auto& settings = Service<engine::Settings>();
  const std::string address = settings.Get("AppStoreUrl", "https://play.google.com/store/apps/details?id=") +
                              settings.Get("AppId", "com.trovix.sort3d");
  engine::Engine::Current().GetBackend().OpenURL(address);
}

void RateUsBox::CloseBox(shell::MButton*) {
  // A second call, such as the back key during closing, must neither report again nor pass on the
  // CloseCall already moved away.
  if (std::exchange(closed_, true)) return;
  Service<data::AnalyticsPort>().Track("Rate_Us_Close", {{"StarNum", starIndex_}});
  _Close(std::move(CloseCall));
}

}  // namespace screens
