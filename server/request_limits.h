#pragma once
// How much one request may ask of the service. Larger requests are refused whole, with a message that
// names the limit, so that no player's upload can hold the others up.
#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

namespace server {

struct RequestLimits {
  std::size_t bodyBytes = 2 << 20;
  // Per POST /data.
  std::size_t recordsPerPost = 64;
  std::size_t changesPerPost = 10'000;
  std::size_t recordNameBytes = 64;
  // Everything after the record's name and its dot.
  std::size_t fieldNameBytes = 256;
  // A value as JSON text, and a stored record after the changes.
  std::size_t valueBytes = 256 << 10;
  std::size_t recordBytes = 1 << 20;
  // A player's whole save: every record's stored text.
  std::size_t saveBytes = 4 << 20;
  // The body of any reply: a larger one is refused with the service's fault, and logged.
  std::size_t replyBytes = 8 << 20;
};

// The message of a refusal for size: "the body is larger than 2097152 bytes".
inline std::string Larger(std::string_view what, std::size_t limit) {
  return std::string(what) + " is larger than " + std::to_string(limit) + " bytes";
}

// How long a connection may take, how long it may stay, and how many there may be.
struct ConnectionLimits {
  // From the connection's start, or the end of its last reply, to a request's blank line.
  std::chrono::milliseconds headerTime{5'000};
  // From the blank line to the body's last byte.
  std::chrono::milliseconds bodyTime{10'000};
  // Writing one reply.
  std::chrono::milliseconds replyTime{10'000};
  std::size_t requestsPerConnection = 100;
  std::size_t headerBytes = 16 << 10;
  std::size_t openConnections = 4'000;
  // Of those, from one address.
  std::size_t addressConnections = 256;
  std::size_t workers = 16;
  // Of one share (a player, or the address of a request that names none): its requests handled at once.
  // The others wait their turn holding no thread, each up to `turnTime`, then are refused with code 429.
  std::size_t shareRequests = 1;
  std::chrono::milliseconds turnTime{10'000};
  // What the replies not yet sent may hold across all connections; one share holds at most an eighth of
  // it. A longer reply waits until it fits (a read is handled again then); a short one always goes.
  std::size_t replyMemory = 256 << 20;
  std::size_t shortReplyBytes = 64 << 10;
};

}  // namespace server
