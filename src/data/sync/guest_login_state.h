#pragma once

namespace data {

// The argument of the message "Guest_Login".
enum class GuestLoginState { Start, Fail, Success };

}  // namespace data
