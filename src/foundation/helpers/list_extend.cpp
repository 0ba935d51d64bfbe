/*
 * Draws from stream 2, so replacing this source leaves the one of MMath, on stream 1, as it was.
 */
#include "foundation/helpers/list_extend.h"

#include "engine/services.h"
#include "foundation/helpers/shared_random.h"

namespace foundation {

RandomSource& ListExt::Source() { return *engine::Service<SharedRandom<2>>().source; }

void ListExt::SetSource(std::unique_ptr<RandomSource> source) {
  engine::Service<SharedRandom<2>>().source = std::move(source);
}

}  // namespace foundation
