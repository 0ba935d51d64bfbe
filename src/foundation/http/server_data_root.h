#pragma once
// The reply envelope of the game service. Which `code` means success is up to each service.
#include <optional>
#include <string>
#include <vector>

namespace foundation {

struct ServerDataRootBase {
  int code = 0;
  std::string msg;
};

template <class T>
struct ServerDataRoot : ServerDataRootBase {
  std::optional<T> data;
};

template <class T>
struct ServerDataListRoot : ServerDataRootBase {
  std::vector<T> data;
};

}  // namespace foundation
