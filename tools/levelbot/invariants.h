#pragma once
#include <optional>
#include <string>

#include "puzzle/model/game.h"

namespace levelbot {

// Describes the first thing wrong with the current stage, whose goods in `merged` are gone: tiles and products that
// disagree, a product in two places or in none, or a kind whose count is not a multiple of three.
std::optional<std::string> FindBrokenInvariant(const puzzle::Game& game, const puzzle::ProductList& merged);

}  // namespace levelbot
