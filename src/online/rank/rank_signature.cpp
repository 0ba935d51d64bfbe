/*
 * Builds the text to be signed for each kind of rank request, hashes it and makes request ids. The
 * sign text functions share Join and differ in which values they take; the order is part of the
 * signature, so moving one value changes the hash.
 */
#include "online/rank/rank_signature.h"

#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <initializer_list>

#include "engine/hex.h"

namespace online {
namespace {

// Join("s", {"a", "", "b"}) gives "s|a||b": an empty element keeps its bar. The first argument may
// also be a text already begun, as in UploadSignText.
std::string Join(const std::string& secret, std::initializer_list<std::string> elements) {
  std::string text = secret;
  for (const std::string& element : elements) text.append("|").append(element);
  return text;
}

// Writes the words JSON uses; std::to_string would give 1 or 0.
std::string Bool(bool value) { return value ? "true" : "false"; }

}  // namespace

std::string UploadSignText(const std::string& secret, const RankUpload& body, const std::string& requestId,
                           int64_t timestamp) {
  std::string text = Join(secret, {kRankProduct, body.addition, kRankProduct});
  // An empty head is left out together with its bar, unlike other empty values.
  if (!body.head.empty()) text.append("|").append(body.head);
  return Join(text, {std::to_string(body.monthWeight), body.name, std::to_string(body.needRank), requestId,
                     std::to_string(timestamp), std::to_string(body.totalWeight), body.uid,
                     std::to_string(body.weekWeight)});
}

std::string MonthSignText(const std::string& secret, const RankQuery& body, const std::string& requestId,
                          int64_t timestamp) {
  return Join(secret, {kRankProduct, kRankProduct, Bool(body.needSelfRank), std::to_string(body.page),
                       std::to_string(body.recent), requestId, std::to_string(body.size), std::to_string(timestamp),
                       body.uid});
}

std::string TotalSignText(const std::string& secret, const RankQuery& body, const std::string& requestId,
                          int64_t timestamp) {
  // The month text without recent, which this query doesn't send.
  return Join(secret, {kRankProduct, kRankProduct, Bool(body.needSelfRank), std::to_string(body.page), requestId,
                       std::to_string(body.size), std::to_string(timestamp), body.uid});
}

std::string Sha256Hex(const std::string& text) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());
  return engine::ToHex(digest);
}

std::string NewRequestId() {
  std::array<unsigned char, 16> bytes{};
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1) bytes.fill(0);
  return engine::ToHex(bytes);
}

}  // namespace online
