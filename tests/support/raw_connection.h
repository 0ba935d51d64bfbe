#pragma once
// A plain TCP connection to 127.0.0.1, for requests that no HTTP client would send: dripped, cut short
// or never finished.
#include <chrono>
#include <string>
#include <string_view>

namespace testing_support {

class RawConnection {
 public:
  // From the loopback address `from`; a `receiveBytes` above 0 shrinks what the socket takes in unread.
  explicit RawConnection(int port, const char* from = "127.0.0.1", int receiveBytes = 0);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  // False once the peer has closed or reset the connection.
  bool Send(std::string_view bytes);
  // Everything until the peer closes, or until `limit` passes; `closed` says which.
  std::string ReadToEnd(std::chrono::milliseconds limit, bool* closed = nullptr);

 private:
  int socket_;
};

}  // namespace testing_support
