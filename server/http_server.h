#pragma once
// The HTTP server of the service, on Boost.Beast. Every connection is read and written asynchronously
// by a few threads, within the time-outs of ConnectionLimits, so slow, idle or half-open connections and
// replies that nobody reads cost a descriptor and a buffer, never a thread. A handler only ever sees a
// request that has arrived whole. Each address holds at most so many connections, and each share (see
// ShareBy) so many handlers and so much reply memory, so that one client cannot use up what all share.
#include <httplib.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "server/request_limits.h"

namespace server {

// An open file descriptor, closed with its owner.
class OwnedFile {
 public:
  OwnedFile() = default;
  explicit OwnedFile(int descriptor) : descriptor_(descriptor) {}
  ~OwnedFile();
  OwnedFile(OwnedFile&& other) noexcept : descriptor_(other.Release()) {}
  OwnedFile& operator=(OwnedFile&& other) noexcept;

  int Get() const { return descriptor_; }
  int Release() { return std::exchange(descriptor_, -1); }

 private:
  int descriptor_ = -1;
};

struct HttpReply {
  unsigned status = 200;
  std::string contentType;
  std::string body;
  // When open, a regular file sent as the body in place of `body`, as the peer reads it.
  OwnedFile file;
};

class HttpServer {
 public:
  // The request as the handlers read it: path and parameters decoded, a form body's fields among the
  // parameters, and the peer's address.
  using Handler = std::function<HttpReply(const httplib::Request&)>;
  // The share whose turns a request takes (RequestShares); called on a network thread, so it must be quick.
  using ShareKey = std::function<std::string(const httplib::Request&)>;

  // `tooLarge` is the body of the reply to a request whose body would exceed `bodyBytes`, `busy` that of
  // one that waited its turn longer than ConnectionLimits::turnTime.
  HttpServer(const ConnectionLimits& limits, std::size_t bodyBytes, const std::string& tooLarge, const std::string& busy);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  // Before Run(): requests with this method and path; a path that ends in "/" takes every path below it.
  void Handle(const std::string& method, const std::string& path, Handler handler);
  // Before Run(): the share of each request; by default its peer's address.
  void ShareBy(ShareKey key);
  // Binds 127.0.0.1 at the port (0: a free one); the port bound, or -1.
  int Bind(int port);
  // Serves on the calling thread and the others until Stop().
  void Run();
  // Any thread.
  void Stop();

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace server
