#pragma once
// Deterministic damage to a seed input: the same seed and number always give the same bytes.
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

// The `number`th variant of `seed`: one to four cuts, bit flips, odd bytes, tokens, deletions or repeats.
std::string Mutant(std::string_view seed, uint32_t number);

}  // namespace fuzz
