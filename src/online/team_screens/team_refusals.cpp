#include "online/team_screens/team_refusals.h"

#include "engine/log.h"
#include "foundation/http/service_code.h"
#include "shell/ui/common_dialogs.h"

namespace online::team {
namespace {

const char* RefusalKey(const foundation::ServerDataRootBase& reply, std::initializer_list<Reason> reasons,
                       const char* otherwise) {
  if (reply.code == foundation::service_code::kNoReply) return kNoReplyTip;
  for (const Reason& reason : reasons)
    if (std::string_view(reply.msg).starts_with(reason.msg)) return reason.key;
  engine::Log::Warning("Team request refused for a reason the game does not name: " + std::to_string(reply.code) +
                       " " + reply.msg);
  return otherwise;
}

}  // namespace

void ShowRefusal(const foundation::ServerDataRootBase& reply, std::initializer_list<Reason> reasons,
                 const char* otherwise) {
  shell::ShowMsgTip(RefusalKey(reply, reasons, otherwise));
}

}  // namespace online::team
