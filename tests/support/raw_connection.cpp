/*
 * Opens a blocking TCP socket to the loopback interface and moves raw bytes over it, with no
 * protocol on top. The constructor either leaves a connected socket or throws, so sending and
 * reading need no check of their own. Both report a lost connection through their results, not by
 * exception.
 */
#include "support/raw_connection.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {

RawConnection::RawConnection(int port, const char* from, int receiveBytes)
    : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in source{};
  source.sin_family = AF_INET;
  ::inet_pton(AF_INET, from, &source.sin_addr);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port));
  const int late = 1;  // the port is chosen at connect, as without a bind
  ::setsockopt(socket_, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof late);
  // Set before connect, because TCP settles its window scale in the handshake.
  if (receiveBytes > 0) ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBytes, sizeof receiveBytes);
  if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
      ::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    // A constructor that throws gets no destructor call, so the descriptor is closed here.
    if (socket_ >= 0) ::close(socket_);
    throw std::runtime_error("cannot connect to port " + std::to_string(port));
  }
}

RawConnection::~RawConnection() { ::close(socket_); }

bool RawConnection::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    // The kernel may take part of the bytes, hence the loop; MSG_NOSIGNAL turns a broken pipe into
    // an error return instead of SIGPIPE.
    const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

std::string RawConnection::ReadToEnd(std::chrono::milliseconds limit, bool* closed) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  std::string received;
  if (closed) *closed = false;
  for (;;) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    pollfd entry{socket_, POLLIN, 0};
    // Each wait gets what is left of the limit, so dripped bytes cannot extend it: 200 ms into a
    // 500 ms limit, poll waits at most 300.
    if (left.count() <= 0 || ::poll(&entry, 1, static_cast<int>(left.count())) <= 0) return received;
    char buffer[4096];
    const ssize_t got = ::recv(socket_, buffer, sizeof buffer, 0);
    if (got <= 0) {
      if (closed) *closed = true;
      return received;
    }
    received.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace testing_support
