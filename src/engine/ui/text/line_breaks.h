#pragma once
// Where a line may break inside a run of characters without spaces: between the characters of Chinese, Japanese
// and Korean text, as the Unicode line breaking rules allow (never before a closing mark, never after an opening
// one). Breaks at spaces are the text layout's own.
#include <string>
#include <vector>

namespace engine {

// For each character, whether a line may start at it though no space comes before it; empty when the text holds
// no wide (East Asian) character, so that text of other scripts breaks at its spaces only.
std::vector<bool> BreaksWithoutSpaces(const std::u32string& text);

}  // namespace engine
