#pragma once
// The signature of the rank service's requests: SHA-256 over the client secret, the product word and the
// request's values, joined by "|" in a fixed order.
#include <cstdint>
#include <string>

namespace online {

inline constexpr const char* kRankProduct = "trovix3d";

struct RankUpload {
  std::string addition;
  std::string head;  // never set; an empty one is not signed
  int monthWeight = 0;
  std::string name;
  int needRank = 1;
  int totalWeight = 0;
  std::string uid;
  int weekWeight = 0;
};

struct RankQuery {
  bool needSelfRank = true;
  int page = 1;
  int recent = 1;  // month boards only
  int size = 20;
  std::string uid;
};

std::string UploadSignText(const std::string& secret, const RankUpload& body, const std::string& requestId,
                           int64_t timestamp);
std::string MonthSignText(const std::string& secret, const RankQuery& body, const std::string& requestId,
                          int64_t timestamp);
std::string TotalSignText(const std::string& secret, const RankQuery& body, const std::string& requestId,
                          int64_t timestamp);
// 64 lower-case hexadecimal digits.
std::string Sha256Hex(const std::string& text);
// 32 lower-case hexadecimal digits of random bytes.
std::string NewRequestId();

}  // namespace online
