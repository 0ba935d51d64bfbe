#pragma once
// The `code` values of the game service's reply envelope, shared by the game and the service.

namespace foundation::service_code {

inline constexpr int kNoReply = -1;  // never sent: stands for a missing or unreadable reply
inline constexpr int kSuccess = 1;
inline constexpr int kBadRequest = 400;     // sending the same request again can never succeed
inline constexpr int kTokenInvalid = 401;   // the bearer token is unknown or expired
inline constexpr int kClientRefused = 403;  // wrong client id, client secret or service token
inline constexpr int kRuleRefused = 409;    // the rules forbid it now; `msg` names the rule
inline constexpr int kTooMany = 429;        // too many requests of this kind for now; try again later
inline constexpr int kServiceFault = 500;   // the service failed; the request may be tried again
inline constexpr int kStorageFull = 507;    // the service is too full for new players, teams or a larger save now

}  // namespace foundation::service_code
