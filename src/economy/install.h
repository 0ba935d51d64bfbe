#pragma once

namespace economy {

// Registers the layer's templates, ports and start-up hooks with the running engine.
void Install();

}  // namespace economy
