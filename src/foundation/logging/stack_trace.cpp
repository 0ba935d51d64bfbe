/*
 * Walks the current call stack and gives one text line per frame, with the symbol, the file and
 * the offset in it, filtered and shortened by mode and root path.
 */
#include "foundation/logging/stack_trace.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdint>

#include "foundation/text/format.h"
#include "foundation/type_name.h"

namespace foundation {

std::string CaptureStackTrace(LogStackTraceMode mode, const std::string& rootPath) {
  std::array<void*, 48> frames;
  const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
  std::string trace;
  // Frame 0 is this function. Modes other than All skip two more, which for a logger's message are
  // normally Write and LogOut.
  for (int i = mode == LogStackTraceMode::All ? 1 : 3; i < count; ++i) {
    Dl_info info{};
    dladdr(frames[i], &info);
    std::string file = info.dli_fname ? info.dli_fname : "";
    // An empty root is found at 0, so Script mode then drops only frames without a file.
    const std::size_t root = file.find(rootPath);
    if (mode == LogStackTraceMode::Script && (file.empty() || root == file.npos)) continue;
    // With root "/app/lib", "/app/lib/a.so" becomes "a.so".
    if (!rootPath.empty() && root != file.npos) file.erase(0, file.find_first_not_of('/', root + rootPath.size()));
    // Relative to where the file is loaded, so the number does not change with the load address.
    // If dladdr finds nothing, the base is null and this is the plain address.
    const auto offset = reinterpret_cast<uintptr_t>(frames[i]) - reinterpret_cast<uintptr_t>(info.dli_fbase);
    trace += Format("{0} ({1}:0x{2:x})\n", info.dli_sname ? Demangle(info.dli_sname) : "?", file, offset);
  }
  return trace;
}

}  // namespace foundation
