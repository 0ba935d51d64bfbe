#pragma once
// Routes whose replies are the service's envelope: always HTTP 200, with `code`, `msg` and `data`.
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace httplib {
struct Request;
}  // namespace httplib

namespace server {

class Accounts;
class HttpServer;
class TokenOwners;

nlohmann::json Success(nlohmann::json data = nullptr);
nlohmann::json Refusal(int code, const std::string& message);

// What a handler sees of a request.
class Call {
 public:
  explicit Call(const httplib::Request& request);

  // Empty when absent. A parameter comes from the query or from a form body.
  std::string Header(const char* name) const;
  std::string Parameter(const char* name) const;
  const std::string& Body() const;
  // The peer's IP address.
  const std::string& Address() const;
  // When the request arrived, in UTC epoch seconds.
  int64_t Now() const { return now_; }

 private:
  const httplib::Request& request_;
  int64_t now_;
};

class Router {
 public:
  using Handler = std::function<nlohmann::json(const Call&)>;
  using PlayerHandler = std::function<nlohmann::json(const Call&, const std::string& userId)>;

  // A reply whose text is longer than `replyBytes` is logged and refused with the service's fault. A
  // request with a bearer token is counted in its player's share of the server, any other in its address's.
  Router(HttpServer& http, Accounts& accounts, std::size_t replyBytes);

  void Get(const std::string& path, Handler handler);
  void Post(const std::string& path, Handler handler);
  void Delete(const std::string& path, Handler handler);
  // A handler that runs for the owner of the request's bearer token and refuses everyone else.
  Handler ForPlayer(PlayerHandler handler) const;

 private:
  void Add(const char* method, const std::string& path, Handler handler);

  HttpServer& http_;
  Accounts& accounts_;
  const std::size_t replyBytes_;
  const std::shared_ptr<TokenOwners> owners_;
};

}  // namespace server
