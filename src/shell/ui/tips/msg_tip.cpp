/*
 * Shows a message for 2.5 seconds, fades it in 0.2 and closes it.
 */
#include "shell/ui/tips/msg_tip.h"

#include "engine/tween/tweens.h"
#include "shell/ui/tween_mgr.h"

namespace shell {

void MsgTip::Show(std::string content) {
  text_->SetText(std::move(content));
  // Otherwise an earlier sequence could close the newer message.
  seq_.Kill();
  seq_ = engine::tween::MakeSequence(this)
             .AppendInterval(2.5)
             .Append(TweenMgr::FadeGroup(&Object(), 0, 0.2))
             .AppendCallback([this] { Close(); });
}

}  // namespace shell
