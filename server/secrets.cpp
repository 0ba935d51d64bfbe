/*
 * Draws random tokens from OpenSSL and compares secrets through their SHA-256 digests instead of
 * directly.
 */
#include "server/secrets.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <stdexcept>
#include <vector>

#include "engine/hex.h"

namespace server {

std::string RandomHex(std::size_t bytes) {
  std::vector<unsigned char> random(bytes);
  // Each byte becomes two digits, so 12 bytes give 24.
  if (RAND_bytes(random.data(), static_cast<int>(bytes)) != 1) throw std::runtime_error("no random bytes");
  return engine::ToHex(random);
}

std::string Digest(std::string_view secret) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(secret.data()), secret.size(), digest.data());
  return engine::ToHex(digest);
}

bool SameSecret(std::string_view a, std::string_view b) {
  // Digests have 64 digits whatever the input, so CRYPTO_memcmp gets equal lengths.
  const std::string first = Digest(a);
  return CRYPTO_memcmp(first.data(), Digest(b).data(), first.size()) == 0;
}

}  // namespace server
