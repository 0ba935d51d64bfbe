#include "play/ports/ads_port.h"

#include "shell/ui/common_dialogs.h"

namespace play {

void AdsPort::ShowRewardedVideo(Callback callback, REWARD_PLACE) {
  Fail(callback);
  shell::CreateMsgBoxDialog("Language135");
}

}  // namespace play
