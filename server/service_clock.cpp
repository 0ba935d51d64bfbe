/*
 * Adds to a call's own time an offset parsed afresh from a file, or zero when none is configured.
 */
#include "server/service_clock.h"

#include <fstream>

#include "server/options.h"
#include "server/router.h"

namespace server {

int64_t ServiceNow(const Call& call, const Options& options) {
  int64_t offset = 0;
  if (!options.timeOffsetFile.empty()) {
    std::ifstream file(options.timeOffsetFile);
    if (!(file >> offset)) offset = 0;
  }
  return call.Now() + offset;
}

}  // namespace server
