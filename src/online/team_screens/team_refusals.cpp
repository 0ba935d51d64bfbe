#include "online/team_screens/team_refusals.h"

#include "engine/log.h"
#include "foundation/http/service_code.h"
#include "shell/ui/common_dialogs.h"

namespace online::team {
namespace {

namespace code = foundation::service_code;

// Refusals that any team request may meet, told as what they are rather than as one of the operation's own.
const char* CommonRefusalKey(const foundation::ServerDataRootBase& reply) {
  const std::string_view msg = reply.msg;
  if (msg.starts_with("UserName"))
    return msg.ends_with("only blanks")          ? "Language3263"
           : msg.ends_with("control characters") ? "Language3265"
                                                 : "Language3264";
  if (msg.starts_with("the name")) return msg.ends_with("only blanks") ? "Language3266" : "Language3267";
  if (reply.code == code::kTooMany) return "Language3268";
  if (reply.code == code::kStorageFull) return "Language3269";
  return nullptr;
}

const char* RefusalKey(const foundation::ServerDataRootBase& reply, std::initializer_list<Reason> reasons,
                       const char* otherwise) {
  if (reply.code == code::kNoReply) return kNoReplyTip;
  for (const Reason& reason : reasons)
    if (std::string_view(reply.msg).starts_with(reason.msg)) return reason.key;
  if (const char* key = CommonRefusalKey(reply)) return key;
  engine::Log::Warning("Team request refused for a reason the game does not name: " + std::to_string(reply.code) +
                       " " + reply.msg);
  // A request that can never succeed is not told as a rule of the operation's.
  const bool invalid =
      reply.code == code::kBadRequest || reply.code == code::kClientRefused || reply.code == code::kTokenInvalid;
  return invalid ? "Language3270" : otherwise;
}

}  // namespace

void ShowRefusal(const foundation::ServerDataRootBase& reply, std::initializer_list<Reason> reasons,
                 const char* otherwise) {
  shell::ShowMsgTip(RefusalKey(reply, reasons, otherwise));
}

}  // namespace online::team
