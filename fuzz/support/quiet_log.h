#pragma once
// Parsers log every refusal; a run of millions of inputs keeps standard error for the findings.
// TROVIX_FUZZ_LOG=1 lets the log through, to see what a saved input does.
#include <cstdlib>

#include "engine/log.h"

namespace fuzz {

inline void QuietLog() {
  const char* wanted = std::getenv("TROVIX_FUZZ_LOG");
  engine::Log::SetConsoleEnabled(wanted && *wanted == '1');
}

}  // namespace fuzz
