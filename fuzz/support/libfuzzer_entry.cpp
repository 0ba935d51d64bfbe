// The entry points of libFuzzer (clang, -fsanitize=fuzzer).
#include <cstddef>
#include <cstdint>

#include "support/quiet_log.h"
#include "support/target.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Target({reinterpret_cast<const char*>(data), size});
  return 0;
}
