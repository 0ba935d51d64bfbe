// XXTEA deciphering of downloaded bundles: the first byte picks how much of the rest is the key.
#include "shell/assets/xxtea.h"
#include "support/target.h"

void fuzz::Target(std::string_view input) {
  const std::size_t keyLength = input.empty() ? 0 : static_cast<unsigned char>(input[0]) % 24;
  const std::string_view rest = input.substr(input.empty() ? 0 : 1);
  const std::string_view key = rest.substr(0, keyLength), cipher = rest.substr(std::min(keyLength, rest.size()));
  shell::xxtea::Decrypt(cipher, key);
  // What it enciphers it deciphers again.
  if (shell::xxtea::Decrypt(shell::xxtea::Encrypt(cipher, key), key) != cipher) std::abort();
}
