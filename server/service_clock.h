#pragma once
// The service's clock: the time a request arrived, moved by the seconds in `--time-offset-file`.
#include <cstdint>

namespace server {

class Call;
struct Options;

// In UTC epoch seconds. The offset file is read for every request; a missing or unreadable one moves nothing.
int64_t ServiceNow(const Call& call, const Options& options);

}  // namespace server
