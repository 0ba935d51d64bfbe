#pragma once
// One tappable star of the rate-us box: it reports its position to its owner and shows the sprite it is given.
#include <functional>

#include "engine/ui/image.h"
#include "shell/widgets/m_button.h"

namespace screens {

class StarButton final : public engine::Component {
 public:
  int index = 0;
  std::function<void(int)> callback;

  explicit StarButton(engine::Image* starImage) : starImage_(starImage) {}

  void OnButtonClick(shell::MButton* = nullptr) {
    if (callback) callback(index);
  }
  // No sprite keeps the current one.
  void ShowStar(const engine::SpritePtr& sprite) {
    if (sprite && starImage_) starImage_->SetSprite(sprite);
  }
  void OnStarted() override {
    if (auto* button = Object().GetComponent<shell::MButton>()) button->onClick.AddListener(this, &StarButton::OnButtonClick);
  }

 private:
  engine::Handle<engine::Image> starImage_;
};

}  // namespace screens
