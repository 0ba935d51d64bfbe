#include "server/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstring>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

namespace server {
namespace {

using Clock = std::chrono::steady_clock;

// What a refused connection may still send before it is closed, so that its peer reads the reply.
constexpr std::size_t kDrainBytes = 16 << 20;
constexpr auto kDrainTime = std::chrono::seconds(2);
constexpr auto kSweepInterval = std::chrono::milliseconds(100);

std::string Reply(const char* status, const char* type, const std::string& body) {
  return std::string("HTTP/1.1 ") + status + "\r\nConnection: close\r\nContent-Type: " + type +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

// The line of a header (without its line end) among those after the request line.
std::optional<std::string_view> HeaderLine(std::string_view lines, std::string_view name) {
  for (std::size_t start = lines.find("\r\n"); start != std::string_view::npos && start + 2 < lines.size();) {
    start += 2;
    const std::size_t end = lines.find("\r\n", start);
    const std::string_view line = lines.substr(start, end - start);
    const std::size_t colon = line.find(':');
    if (colon != std::string_view::npos && SameLetters(line.substr(0, colon), name)) return line;
    start = end;
  }
  return std::nullopt;
}

std::string_view ValueOf(std::string_view line) {
  line.remove_prefix(line.find(':') + 1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  return line;
}

// What the header of a request says of its body.
struct Head {
  std::size_t bytes = 0;      // up to and with the blank line
  std::size_t bodyBytes = 0;  // by Content-Length
  bool chunked = false;
  bool badLength = false;
  std::optional<std::string_view> expectLine;  // the peer waits for "100 Continue" before its body
};

// Nothing while the header has not arrived whole.
std::optional<Head> ReadHead(std::string_view pending, std::size_t headerBytes) {
  const std::size_t blank = pending.find("\r\n\r\n");
  if (blank == std::string_view::npos || blank + 4 > headerBytes) return std::nullopt;
  const std::string_view lines = pending.substr(0, blank + 2);
  Head head{.bytes = blank + 4,
            .chunked = HeaderLine(lines, "Transfer-Encoding").has_value(),
            .expectLine = HeaderLine(lines, "Expect")};
  if (const auto line = HeaderLine(lines, "Content-Length")) {
    const std::string_view value = ValueOf(*line);
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), head.bodyBytes);
    head.badLength = error != std::errc() || end != value.data() + value.size();
  }
  return head;
}

// Whether the bytes hold a whole request that needs nothing more of the peer.
bool IsWhole(std::string_view pending, std::size_t headerBytes, std::size_t bodyBytes) {
  const auto head = ReadHead(pending, headerBytes);
  return head && !head->chunked && !head->badLength && !head->expectLine && head->bodyBytes <= bodyBytes &&
         pending.size() >= head->bytes + head->bodyBytes;
}

// Waits until the socket is ready for the events or the deadline has passed.
bool WaitFor(int socket, short events, Clock::time_point deadline) {
  for (;;) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return false;
    pollfd entry{socket, events, 0};
    const int ready = ::poll(&entry, 1, static_cast<int>(std::min<long long>(left, 60'000)));
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) return false;
  }
}

void AddressOf(int socket, bool peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if ((peer ? ::getpeername(socket, generic, &size) : ::getsockname(socket, generic, &size)) != 0) return;
  char text[INET6_ADDRSTRLEN] = {};
  if (address.ss_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
    ::inet_ntop(AF_INET, &v4->sin_addr, text, sizeof text);
    port = ntohs(v4->sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
    ::inet_ntop(AF_INET6, &v6->sin6_addr, text, sizeof text);
    port = ntohs(v6->sin6_port);
  }
  ip = text;
}

}  // namespace

struct HttpServer::Connection {
  enum class Phase { Header, Body, Draining };

  Connection(int descriptor, std::atomic<std::size_t>& count) : socket(descriptor), open(count) { ++open; }
  ~Connection() {
    ::close(socket);
    --open;
  }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  std::string_view Pending() const { return std::string_view(received).substr(read); }

  const int socket;
  std::atomic<std::size_t>& open;
  std::string received;
  std::size_t read = 0;  // bytes of `received` that the library has taken
  std::size_t requests = 0;
  Phase phase = Phase::Header;
  std::size_t wholeRequest = 0;  // in the Body phase: the bytes of header and body
  std::size_t drained = 0;
  Clock::time_point deadline;
};

namespace {

// The library's view of a connection while a worker serves one request.
class RequestStream : public httplib::Stream {
 public:
  // Reads what `received` holds beyond `read` before it reads the socket.
  RequestStream(int socket, std::string& received, std::size_t& read, const ConnectionLimits& limits)
      : socket_(socket),
        received_(received),
        read_(read),
        readDeadline_(Clock::now() + limits.bodyTime),
        replyDeadline_(Clock::now() + limits.replyTime) {}

  bool is_readable() const override { return read_ < received_.size() || WaitFor(socket_, POLLIN, readDeadline_); }
  bool is_writable() const override { return WaitFor(socket_, POLLOUT, replyDeadline_); }

  ssize_t read(char* destination, std::size_t size) override {
    while (read_ == received_.size()) {
      if (!WaitFor(socket_, POLLIN, readDeadline_)) return -1;
      char buffer[16 << 10];
      const ssize_t got = ::recv(socket_, buffer, sizeof buffer, MSG_DONTWAIT);
      if (got == 0) return 0;
      if (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
      if (got > 0) received_.append(buffer, static_cast<std::size_t>(got));
    }
    const std::size_t count = std::min(size, received_.size() - read_);
    std::memcpy(destination, received_.data() + read_, count);
    read_ += count;
    return static_cast<ssize_t>(count);
  }

  using httplib::Stream::write;
  ssize_t write(const char* source, std::size_t size) override {
    for (std::size_t sent = 0; sent < size;) {
      const ssize_t wrote = ::send(socket_, source + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (wrote > 0) {
        sent += static_cast<std::size_t>(wrote);
      } else if (wrote < 0 && errno == EINTR) {
        continue;
      } else if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && WaitFor(socket_, POLLOUT, replyDeadline_)) {
        continue;
      } else {
        return -1;
      }
    }
    return static_cast<ssize_t>(size);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override { AddressOf(socket_, true, ip, port); }
  void get_local_ip_and_port(std::string& ip, int& port) const override { AddressOf(socket_, false, ip, port); }
  socket_t socket() const override { return socket_; }

 private:
  const int socket_;
  std::string& received_;
  std::size_t& read_;
  const Clock::time_point readDeadline_;
  const Clock::time_point replyDeadline_;
};

}  // namespace

// Holds connections until a whole request has arrived, then hands them to the workers.
class HttpServer::WaitingRoom {
 public:
  WaitingRoom(HttpServer& server, std::size_t bodyBytes, std::string tooLarge)
      : server_(server),
        limits_(server.limits_),
        bodyBytes_(bodyBytes),
        tooLarge_(Reply("200 OK", "application/json", tooLarge)),
        epoll_(::epoll_create1(EPOLL_CLOEXEC)),
        wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    epoll_event event{EPOLLIN, {.fd = wake_}};
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &event);
    thread_ = std::thread([this] { Run(); });
  }

  ~WaitingRoom() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    Wake();
    thread_.join();
    ::close(epoll_);
    ::close(wake_);
  }

  WaitingRoom(const WaitingRoom&) = delete;
  WaitingRoom& operator=(const WaitingRoom&) = delete;

  std::atomic<std::size_t>& Open() { return open_; }

  // Any thread: the connection waits for its next request.
  void Enter(std::shared_ptr<Connection> connection) {
    {
      const std::lock_guard lock(mutex_);
      if (stopping_) return;
      entering_.push_back(std::move(connection));
    }
    Wake();
  }

 private:
  void Wake() const {
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t wrote = ::write(wake_, &one, sizeof one);
  }

  void Run() {
    epoll_event events[256];
    auto swept = Clock::now();
    for (;;) {
      const int ready = ::epoll_wait(epoll_, events, std::size(events), kSweepInterval.count());
      for (int i = 0; i < ready; ++i) {
        if (events[i].data.fd != wake_) {
          Receive(events[i].data.fd);
        } else if (!AdmitEntering()) {
          return;
        }
      }
      if (const auto now = Clock::now(); now - swept >= kSweepInterval) {
        Sweep(now);
        swept = now;
      }
    }
  }

  // False once the room is stopping.
  bool AdmitEntering() {
    uint64_t count = 0;
    [[maybe_unused]] const ssize_t got = ::read(wake_, &count, sizeof count);
    std::vector<std::shared_ptr<Connection>> entering;
    {
      const std::lock_guard lock(mutex_);
      if (stopping_) return false;
      entering.swap(entering_);
    }
    for (auto& connection : entering) Admit(std::move(connection));
    return true;
  }

  void Admit(std::shared_ptr<Connection> connection) {
    connection->phase = Connection::Phase::Header;
    connection->deadline = Clock::now() + limits_.headerTime;
    const int socket = connection->socket;
    epoll_event event{EPOLLIN | EPOLLRDHUP, {.fd = socket}};
    if (::epoll_ctl(epoll_, EPOLL_CTL_ADD, socket, &event) != 0) return;
    waiting_[socket] = std::move(connection);
    Decide(*waiting_[socket], false);
  }

  void Receive(int socket) {
    const auto found = waiting_.find(socket);
    if (found == waiting_.end()) return;
    Connection& connection = *found->second;
    bool ended = false;
    char buffer[64 << 10];
    for (std::size_t taken = 0; taken < bodyBytes_ + limits_.headerBytes;) {
      const ssize_t got = ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT);
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) {
        ended = got == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        break;
      }
      taken += static_cast<std::size_t>(got);
      if (connection.phase == Connection::Phase::Draining) {
        connection.drained += static_cast<std::size_t>(got);
        if (connection.drained > kDrainBytes) ended = true;
        if (ended) break;
      } else {
        connection.received.append(buffer, static_cast<std::size_t>(got));
      }
    }
    Decide(connection, ended);
  }

  // Dispatches, closes or keeps waiting for what the connection has sent.
  void Decide(Connection& connection, bool ended) {
    if (connection.phase == Connection::Phase::Draining) {
      if (ended) Leave(connection.socket);
      return;
    }
    if (Examine(connection)) {
      auto whole = Leave(connection.socket);
      server_.workers_->enqueue([&server = server_, whole] { server.Serve(whole); });
    } else if (ended) {
      Leave(connection.socket);
    }
  }

  // Whether a request that a worker may take has arrived.
  bool Examine(Connection& connection) {
    const std::string_view pending = connection.Pending();
    if (connection.phase == Connection::Phase::Body) return pending.size() >= connection.wholeRequest;
    const auto head = ReadHead(pending, limits_.headerBytes);
    if (!head) {
      if (pending.size() > limits_.headerBytes)
        Refuse(connection, Reply("431 Request Header Fields Too Large", "text/plain", ""));
      return false;
    }
    // A worker only ever takes a whole request, so nothing is read in chunks of unknown length.
    if (head->chunked) {
      Refuse(connection, Reply("411 Length Required", "text/plain", ""));
      return false;
    }
    if (head->badLength) {
      Refuse(connection, Reply("400 Bad Request", "text/plain", ""));
      return false;
    }
    if (head->bodyBytes > bodyBytes_) {
      Refuse(connection, tooLarge_);
      return false;
    }
    if (head->expectLine) {  // answered here, and so not again by the library
      const std::string_view line = *head->expectLine;
      connection.received.erase(static_cast<std::size_t>(line.data() - connection.received.data()), line.size() + 2);
      const std::string_view goOn = "HTTP/1.1 100 Continue\r\n\r\n";
      [[maybe_unused]] const ssize_t sent =
          ::send(connection.socket, goOn.data(), goOn.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      return Examine(connection);
    }
    connection.phase = Connection::Phase::Body;
    connection.wholeRequest = head->bytes + head->bodyBytes;
    connection.deadline = Clock::now() + limits_.bodyTime;
    return pending.size() >= connection.wholeRequest;
  }

  // Sends the reply and reads what the peer still sends for a short while, then closes.
  void Refuse(Connection& connection, const std::string& reply) {
    [[maybe_unused]] const ssize_t sent =
        ::send(connection.socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    ::shutdown(connection.socket, SHUT_WR);
    connection.phase = Connection::Phase::Draining;
    connection.received.clear();
    connection.read = 0;
    connection.deadline = Clock::now() + kDrainTime;
  }

  std::shared_ptr<Connection> Leave(int socket) {
    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, socket, nullptr);
    const auto found = waiting_.find(socket);
    auto connection = std::move(found->second);
    waiting_.erase(found);
    return connection;
  }

  void Sweep(Clock::time_point now) {
    std::vector<int> late;
    for (const auto& [socket, connection] : waiting_)
      if (connection->deadline <= now) late.push_back(socket);
    for (const int socket : late) {
      const auto connection = Leave(socket);
      if (connection->phase != Connection::Phase::Draining && !connection->Pending().empty()) {
        const std::string reply = Reply("408 Request Timeout", "text/plain", "");
        [[maybe_unused]] const ssize_t sent = ::send(socket, reply.data(), reply.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      }
    }
  }

  HttpServer& server_;
  const ConnectionLimits& limits_;
  const std::size_t bodyBytes_;
  const std::string tooLarge_;
  const int epoll_;
  const int wake_;
  std::atomic<std::size_t> open_{0};
  std::mutex mutex_;
  bool stopping_ = false;
  std::vector<std::shared_ptr<Connection>> entering_;
  std::unordered_map<int, std::shared_ptr<Connection>> waiting_;  // only on the room's thread
  std::thread thread_;
};

HttpServer::HttpServer(const ConnectionLimits& limits, std::size_t bodyBytes, std::string tooLarge)
    : limits_(limits),
      workers_(std::make_unique<httplib::ThreadPool>(limits.workers)),
      room_(std::make_unique<WaitingRoom>(*this, bodyBytes, std::move(tooLarge))) {
  set_payload_max_length(bodyBytes);
}

HttpServer::~HttpServer() {
  workers_->shutdown();
  room_.reset();
}

bool HttpServer::process_and_close_socket(socket_t socket) {
  if (room_->Open() >= limits_.openConnections ||
      ::fcntl(socket, F_SETFL, ::fcntl(socket, F_GETFL) | O_NONBLOCK) != 0) {
    ::close(socket);
    return false;
  }
  // A reply goes out in several writes: none of them may wait for the peer's delayed acknowledgement.
  const int on = 1;
  ::setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  auto connection = std::make_shared<Connection>(socket, room_->Open());
  // A small request has mostly arrived by now: then it goes to a worker at once, without waiting in the room.
  char buffer[16 << 10];
  if (const ssize_t got = ::recv(socket, buffer, sizeof buffer, MSG_DONTWAIT); got > 0) {
    connection->received.assign(buffer, static_cast<std::size_t>(got));
    if (IsWhole(connection->received, limits_.headerBytes, payload_max_length_)) {
      workers_->enqueue([this, connection] { Serve(connection); });
      return true;
    }
  }
  room_->Enter(std::move(connection));
  return true;
}

void HttpServer::Serve(std::shared_ptr<Connection> connection) {
  const bool last = ++connection->requests >= limits_.requestsPerConnection;
  bool closed = false;
  bool answered = false;
  {
    RequestStream stream(connection->socket, connection->received, connection->read, limits_);
    answered = process_request(stream, last, closed, nullptr);
  }
  connection->received.erase(0, connection->read);
  connection->read = 0;
  if (connection->received.empty()) connection->received.shrink_to_fit();  // an upload's room is not kept
  if (answered && !closed && !last && is_running()) room_->Enter(std::move(connection));
}

}  // namespace server
