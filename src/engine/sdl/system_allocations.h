#pragma once
// What the window system's libraries allocate while one lives (SDL's D-Bus link, the GL driver) and never free:
// kept out of the leak report of a sanitizer build, which cannot name their frames once the driver is unloaded.
// Nothing in other builds.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TROVIX_LEAK_CHECKED 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define TROVIX_LEAK_CHECKED 1
#endif

#ifdef TROVIX_LEAK_CHECKED
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

class SystemAllocations {
 public:
  SystemAllocations() {
#ifdef TROVIX_LEAK_CHECKED
    __lsan_disable();
#endif
  }
  ~SystemAllocations() {
#ifdef TROVIX_LEAK_CHECKED
    __lsan_enable();
#endif
  }
  SystemAllocations(const SystemAllocations&) = delete;
  SystemAllocations& operator=(const SystemAllocations&) = delete;
};

}  // namespace engine
