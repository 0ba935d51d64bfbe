#pragma once
// The current call stack as text.
#include <string>

namespace foundation {

enum class LogStackTraceMode { None, Script, All };

// One "function (binary:offset)" line per frame, innermost first; `addr2line` turns an offset into a source line.
// Script mode keeps only the frames of binaries below `rootPath`, which is cut from every name.
std::string CaptureStackTrace(LogStackTraceMode mode, const std::string& rootPath);

}  // namespace foundation
