/*
 * Refresh records the frame of the request, and OnFrame calls Layout in a later one.
 */
#include "shell/widgets/deferred_layout.h"

#include "engine/engine.h"

namespace shell {

void DeferredLayout::Refresh() {
  if (!std::exchange(bRefresh_, true)) askedInFrame_ = Owner().Time().frameCount;
}

void DeferredLayout::OnFrame() {
  if (!bRefresh_ || Owner().Time().frameCount == askedInFrame_) return;
  // Cleared first, so Layout may call Refresh again.
  bRefresh_ = false;
  Layout();
}

}  // namespace shell
