#pragma once
// Where the engine calls the game's code, an exception ends that one call and is logged.
#include <exception>
#include <string>

#include "engine/log.h"

namespace engine {

// False when `call` threw; the log entry begins with `what`.
template <class Call>
bool Guarded(const char* what, Call&& call) {
  try {
    call();
    return true;
  } catch (const std::exception& error) {
    Log::Write(LogType::Exception, std::string(what) + " failed: " + error.what());
    return false;
  }
}

}  // namespace engine
