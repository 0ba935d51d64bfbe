/*
 * Runs a row of gift buttons with countdowns. GiftButtons gets the gifts from GiftManager and
 * deals them to its buttons by position, and does so again when a gift is bought or pops up by
 * itself. Each GiftButton counts down on its own, frame by frame, and opens its gift when tapped.
 */
#include "store/gifts/gift_buttons.h"

#include "data/db.h"
#include "data/ports/analytics_port.h"
#include "data/records/bag.h"
#include "engine/engine.h"
#include "engine/scene_object.h"
#include "engine/ui/text.h"
#include "shell/widgets/m_button.h"
#include "store/gifts/gift_countdown.h"
#include "store/gifts/gift_manager.h"
#include "store/gifts/gift_time.h"

namespace store {

GiftButton::GiftButton(shell::MButton* entrance, engine::Text* timer) : entranceButton_(entrance), timerTex_(timer) {}

void GiftButton::OnCreated() { entranceButton_->onClick.AddListener(this, &GiftButton::ClickEntrance); }

void GiftButton::Init(const GiftData& data) {
  data_ = data;
  duration_ = 0;
  // Start 1000, length 600 and now 1200 leave 400 seconds. The clock is read only here; afterwards
  // OnFrame adds up frame times in duration_. If the time is already over, the result is negative
  // and the next OnFrame hides the button.
  remainingTime_ = static_cast<double>(data.StartShowTimeInMainScene + data.ContinueTime - UtcNowSeconds());
  if (timerTex_) timerTex_->SetText(GiftCountdownText(remainingTime_));
}

void GiftButton::OnFrame() {
  if (duration_ > remainingTime_) {
    if (Object().ActiveSelf()) Object().SetActive(false);
    return;
  }
  duration_ += engine::Engine::Current().Time().deltaTime;
  if (timerTex_) timerTex_->SetText(GiftCountdownText(remainingTime_ - duration_));
}

void GiftButton::ClickEntrance(shell::MButton*) {
  // Until Init has given the button a gift there is nothing to open, and a tap does nothing.
  if (!data_.Config) return;
  const data::Bag& bag = data::DB::Bag();
  engine::Service<data::AnalyticsPort>()
      .Track("Home_Icon_Click")
      .Add("Type", data_.GiftRow().Name)
      .CommonAttr(true)
      .Add("Money", bag.GetProp(data::PropID::Money))
      .Add("Hint", bag.GetProp(data::PropID::Hint))
      .Add("Freeze", bag.GetProp(data::PropID::Freeze))
      .Send(false);
  GiftManager::Instance().PopGift(data_, nullptr);
}

GiftButtons::GiftButtons(std::vector<GiftButton*> buttons) {
  for (GiftButton* button : buttons) buttons_.emplace_back(button);
}

void GiftButtons::OnCreated() {
  subscriber_.Subscribe<GiftManager::GiftPurchaseSuccessEvent>(this, [this](const auto& evt) {
    // Events for entries without a gift, such as plain direct purchases, do not change the row.
    if (evt.Config().gift) RefreshButtons();
  });
  subscriber_.Subscribe<GiftManager::GiftAutoPopEvent>(this, [this](const auto& evt) {
    if (evt.Data().Config && evt.Data().Config->gift) RefreshButtons();
  });
}

// The handlers hold `this`, so they are dropped before the component goes.
void GiftButtons::OnDestroyed() { subscriber_.Dispose(); }

void GiftButtons::RefreshButtons() {
  const std::vector<GiftData> gifts = GiftManager::Instance().GetGiftsInMainScene();
  for (std::size_t i = 0; i < buttons_.size(); ++i) {
    GiftButton* button = buttons_[i].Get();
    if (!button) continue;
    // With two gifts and three buttons the third is hidden; with four gifts the fourth is not
    // shown.
    button->Root().SetActive(i < gifts.size());
    if (i < gifts.size()) button->Init(gifts[i]);
  }
  // The row is the home slot: it shows while it holds a gift.
  Object().SetActive(AnyShown());
}

bool GiftButtons::AnyShown() const {
  for (const auto& button : buttons_)
    if (button && button->Object().ActiveSelf()) return true;
  return false;
}

}  // namespace store
