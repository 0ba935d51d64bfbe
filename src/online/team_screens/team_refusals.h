#pragma once
// Why the service refused a team request, told in the player's words: each operation lists the refusals it
// can meet, by the start of the service's `msg` (a rule's name, or a field's refusal such as "the name ...").
#include <initializer_list>
#include <string>
#include <string_view>

#include "foundation/http/server_data_root.h"

namespace online::team {

struct Reason {
  std::string_view msg;  // the refusal's `msg` starts so
  const char* key;       // the tip
};

// Reasons of several operations.
inline constexpr Reason kNotInTeam{"NotInTeam", "Language246"};
inline constexpr Reason kNotLeader{"NotLeader", "Language3258"};
inline constexpr Reason kTeamFull{"Full", "Language219"};
inline constexpr Reason kBadTeamName{"the name must have", "Language3250"};
inline constexpr Reason kBadDescription{"the description", "Language3257"};

// The tip of a request that got no reply.
inline constexpr const char* kNoReplyTip = "Language55";

// Shows the tip for the reply: kNoReplyTip without one, the first matching reason's key, else the reason that any
// request may meet (the player's name, too many requests, a full service), else for a request that can never
// succeed a refusal as such, else `otherwise`.
void ShowRefusal(const foundation::ServerDataRootBase& reply, std::initializer_list<Reason> reasons,
                 const char* otherwise = kNoReplyTip);

}  // namespace online::team
