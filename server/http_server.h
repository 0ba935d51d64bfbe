#pragma once
// The HTTP server of the service. Its workers only ever take a request that has arrived whole: until
// then a connection waits in one thread's epoll set, within the time-outs of ConnectionLimits. So slow,
// idle or half-open connections cost a descriptor each, never a worker.
#include <httplib.h>

#include <memory>
#include <string>

#include "server/request_limits.h"

namespace server {

class HttpServer : public httplib::Server {
 public:
  // `tooLarge` is the body of the reply to a request whose body would exceed `bodyBytes`.
  HttpServer(const ConnectionLimits& limits, std::size_t bodyBytes, std::string tooLarge);
  ~HttpServer() override;

 protected:
  bool process_and_close_socket(socket_t socket) override;

 private:
  struct Connection;
  class WaitingRoom;

  void Serve(std::shared_ptr<Connection> connection);

  const ConnectionLimits limits_;
  std::unique_ptr<httplib::ThreadPool> workers_;
  std::unique_ptr<WaitingRoom> room_;
};

}  // namespace server
