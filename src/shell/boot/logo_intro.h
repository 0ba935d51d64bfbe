#pragma once
// The first scene: fades the logo in and out, then loads the main scene.
#include "engine/component.h"
#include "engine/ui/raw_image.h"

namespace shell {

class LogoIntro final : public engine::Component {
 public:
  explicit LogoIntro(engine::RawImage* logo) : logo_(logo) {}

  void OnCreated() override;
  void OnStarted() override;

 private:
  engine::Handle<engine::RawImage> logo_;
};

}  // namespace shell
