#pragma once

namespace data {

// Attaches this layer's configuration classes.
void Install();

}  // namespace data
