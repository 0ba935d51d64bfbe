/*
 * Turns a seed input into a damaged copy by applying a few random edits in a row. The variant's
 * number seeds the generator that makes every choice, so a finding can be replayed from the seed
 * file and that number; changing the order of the draws changes all variants.
 */
#include "support/mutations.h"

#include <array>
#include <random>

namespace fuzz {
namespace {

// Bytes and pieces that parsers of text, JSON, tables and archives tend to trip on.
constexpr std::array<std::string_view, 40> kTokens = {
    "\"", "{", "}", "[", "]", ",", ":", "|", "\n", "\r\n", "\\", "\\u0000", "\\ud800", "\\uDFFF", "-", ".", "e",
    "1e999", "-1", "0", "99999999999999999999", "-2147483649", "2147483648", "NaN", "null", "true", "{0}", "{99}",
    "{0:", "}}", "{{", "%", "../", "/", std::string_view("\0", 1), "\xC3", "\xF0\x9F\x98", "\xFF\xFE", "#", "$"};
constexpr std::array<char, 8> kOddBytes = {'\0', '\x7F', '\x80', '\xFF', ' ', '\t', '9', 'A'};

class Damage {
 public:
  Damage(std::string bytes, uint32_t seed) : bytes_(std::move(bytes)), random_(seed) {}

  // Moves the bytes out, so a Damage object serves for one call.
  std::string Apply() {
    const int steps = 1 + Below(4);
    for (int i = 0; i < steps; ++i) Step();
    return std::move(bytes_);
  }

 private:
  uint32_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<uint32_t>(random_() % n); }
  // Includes the end of the text, so inserting also works on an empty input, while cutting or
  // copying there yields nothing.
  std::size_t Position() { return Below(bytes_.size() + 1); }

  void Step() {
    switch (Below(7)) {
      case 0:
        bytes_.resize(Position());
        break;
      case 1:
        if (!bytes_.empty()) bytes_[Below(bytes_.size())] ^= static_cast<char>(1u << Below(8));
        break;
      case 2:
        if (!bytes_.empty()) bytes_[Below(bytes_.size())] = kOddBytes[Below(kOddBytes.size())];
        break;
      // Two of the seven cases, so tokens are inserted twice as often as any other edit.
      case 3:
      case 4:
        bytes_.insert(Position(), kTokens[Below(kTokens.size())]);
        break;
      case 5: {
        const std::size_t at = Position();
        bytes_.erase(at, 1 + Below(16));
        break;
      }
      default: {
        const std::size_t at = Position();
        const std::string piece = bytes_.substr(at, 1 + Below(64));
        bytes_.insert(Position(), piece);
      }
    }
  }

  std::string bytes_;
  std::mt19937 random_;  // its sequence is the same on every platform
};

}  // namespace

std::string Mutant(std::string_view seed, uint32_t number) { return Damage(std::string(seed), number).Apply(); }

}  // namespace fuzz
