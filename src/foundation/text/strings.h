#pragma once
// Small operations on UTF-8 texts. Case and white space are those of ASCII.
#include <string>
#include <string_view>
#include <vector>

namespace foundation {

// Empty parts are kept: the empty text has one part.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string_view TrimView(std::string_view text);
inline std::string Trim(std::string_view text) { return std::string(TrimView(text)); }
// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
std::string PadLeft(std::string text, int width, char fill);
// At most `limit` characters (code points) of the text, cut before a character's first byte; with `cut`, whether
// anything was left out.
std::string_view FirstCharacters(std::string_view utf8, std::size_t limit, bool* cut = nullptr);

}  // namespace foundation
