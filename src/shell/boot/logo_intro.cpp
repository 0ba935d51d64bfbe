/*
 * Fades the logo in and out, then loads the main scene 0.3 + 1.2 + 0.2 + 0.4 = 2.1 seconds after
 * the start.
 */
#include "shell/boot/logo_intro.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "shell/boot/boot_scenes.h"

namespace shell {

using engine::Color;
namespace tween = engine::tween;

// Clear from creation, so nothing shows during the opening 0.3 second wait.
void LogoIntro::OnCreated() { logo_->SetColor(Color::White().WithAlpha(0)); }

void LogoIntro::OnStarted() {
  tween::MakeSequence(this)
      .AppendInterval(0.3)
      .Append(tween::ColorTo(logo_.Get(), Color::White(), 1.2))
      .AppendInterval(0.2)
      .Append(tween::ColorTo(logo_.Get(), Color::White().WithAlpha(0), 0.4))
      .AppendCallback([this] { Owner().LoadScene(kMainScene); });
}

}  // namespace shell
