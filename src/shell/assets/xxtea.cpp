/*
 * Encrypts and decrypts byte strings as a block of 32-bit words, in which each word is changed by
 * a mix of its two neighbours, the key and a running sum. Encrypt appends the plain length as an
 * extra word, and Decrypt undoes the rounds and uses that word to cut off the padding and to
 * detect bad input.
 */
#include "shell/assets/xxtea.h"

#include <cstdint>
#include <vector>

namespace shell::xxtea {
namespace {

using Words = std::vector<uint32_t>;
constexpr uint32_t kDelta = 0x9E3779B9;

// Bytes beyond `count` words are dropped and missing ones stay zero, which is how a key of any
// length becomes four words. The cast through uint8_t stops bytes from 0x80 up from being
// sign-extended into their neighbours.
Words ToWords(std::string_view bytes, std::size_t count) {
  Words words(count);
  for (std::size_t i = 0; i < bytes.size() && i / 4 < count; ++i)
    words[i / 4] |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[i])) << (i % 4 * 8);
  return words;
}

std::string ToBytes(const Words& words, std::size_t count) {
  std::string bytes(count, '\0');
  for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>(words[i / 4] >> (i % 4 * 8));
  return bytes;
}

// Fewer words get more rounds: 2 words get 32, 53 or more get 6. The list must not be empty; both
// callers pass at least two words.
uint32_t Rounds(const Words& v) { return static_cast<uint32_t>(6 + 52 / v.size()); }

// What word p gains in the round of `sum`, from its two neighbours.
uint32_t Mix(const Words& v, std::size_t p, uint32_t sum, const Words& key) {
  const uint32_t y = v[p + 1 == v.size() ? 0 : p + 1];
  const uint32_t z = v[p == 0 ? v.size() - 1 : p - 1];
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (key[(p & 3) ^ ((sum >> 2) & 3)] ^ z));
}

}  // namespace

std::string Encrypt(std::string_view plain, std::string_view key) {
  if (plain.empty()) return {};
  const Words k = ToWords(key, 4);
  // Rounds up to whole words and adds one for the length: 5 bytes take 3 words, so the result has
  // 12 bytes.
  Words v = ToWords(plain, (plain.size() + 3) / 4 + 1);
  v.back() = static_cast<uint32_t>(plain.size());
  for (uint32_t round = 1; round <= Rounds(v); ++round)
    for (std::size_t p = 0; p < v.size(); ++p) v[p] += Mix(v, p, round * kDelta, k);
  return ToBytes(v, v.size() * 4);
}

std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key) {
  if (cipher.empty()) return std::string();
  if (cipher.size() < 8 || cipher.size() % 4 != 0) return std::nullopt;
  const Words k = ToWords(key, 4);
  Words v = ToWords(cipher, cipher.size() / 4);
  // Rounds and words run in the exact reverse of Encrypt, so that Mix sees the same neighbours it
  // saw there and the subtraction cancels the addition.
  for (uint32_t round = Rounds(v); round > 0; --round)
    for (std::size_t p = v.size(); p-- > 0;) v[p] -= Mix(v, p, round * kDelta, k);

  // The plain data ends within the word before the length.
  const std::size_t room = cipher.size() - 4;
  const std::size_t length = v.back();
  // With 12 bytes of cipher the room is 8, so only lengths 5 to 8 pass.
  if (length > room || length + 3 < room) return std::nullopt;
  return ToBytes(v, length);
}

}  // namespace shell::xxtea
