/*
 * Wraps handlers so that each returns an envelope as JSON text, and ties bearer tokens to players.
 * Add() registers the wrapped handler with the HTTP server; ForPlayer() puts a token check in
 * front of a handler. The two sides share the TokenOwners: ForPlayer() remembers whose token it
 * has accepted, and the function given to ShareBy() looks there to choose the share of a later
 * request.
 */
#include "server/router.h"

#include <httplib.h>

#include "engine/log.h"
#include "engine/time.h"
#include "engine/web/wire_json.h"
#include "foundation/http/service_code.h"
#include "server/accounts.h"
#include "server/http_server.h"
#include "server/request_limits.h"
#include "server/token_owners.h"

namespace server {
namespace {

using nlohmann::json;
namespace code = foundation::service_code;

// The bearer token of an `Authorization` header; empty without one.
std::string BearerToken(const std::string& authorization) {
  constexpr std::string_view kScheme = "Bearer ";
  // The scheme is matched exactly, case and single space included; any other header counts as no
  // token.
  return authorization.starts_with(kScheme) ? authorization.substr(kScheme.size()) : std::string();
}

HttpServer::Handler Enveloped(Router::Handler handler, std::size_t replyBytes) {
  // Writing the JSON is inside the try too, so a reply that cannot be written becomes a service
  // fault like a handler that throws. The caller gets a general message, and the error's own text
  // goes to the log.
  return [handler = std::move(handler), replyBytes](const httplib::Request& request) {
    std::string reply;
    try {
      reply = engine::wire_json::Dump(handler(Call(request)));
    } catch (const std::exception& error) {
      engine::Log::Error(request.method + " " + request.path + " failed: " + error.what());
      reply = engine::wire_json::Dump(Refusal(code::kServiceFault, "the service failed"));
    }
    // Measured on the finished text, after the handler has run: what the handler changed stays
    // changed although its reply is replaced.
    if (reply.size() > replyBytes) {
      engine::Log::Error("gameservice: the reply to " + request.method + " " + request.path + " is larger than " +
                         std::to_string(replyBytes) + " bytes (" + std::to_string(reply.size()) + ")");
      reply = engine::wire_json::Dump(Refusal(code::kServiceFault, Larger("the reply", replyBytes)));
    }
    return HttpReply{.status = 200, .contentType = "application/json", .body = std::move(reply), .file = {}};
  };
}

}  // namespace

json Success(json data) { return {{"code", code::kSuccess}, {"msg", "success"}, {"data", std::move(data)}}; }

json Refusal(int code, const std::string& message) { return {{"code", code}, {"msg", message}, {"data", nullptr}}; }

// The time is read once, so that every step of a handler sees the same second.
Call::Call(const httplib::Request& request) : request_(request), now_(engine::SystemDeviceClock().UtcSeconds()) {}

std::string Call::Header(const char* name) const { return request_.get_header_value(name); }

std::string Call::Parameter(const char* name) const { return request_.get_param_value(name); }

const std::string& Call::Body() const { return request_.body; }

const std::string& Call::Address() const { return request_.remote_addr; }

Router::Router(HttpServer& http, Accounts& accounts, std::size_t replyBytes)
    : http_(http), accounts_(accounts), replyBytes_(replyBytes), owners_(std::make_shared<TokenOwners>()) {
  // Holds the owners by shared pointer and not through the Router. A token not yet remembered
  // counts for its address, so a player's first request does. The prefixes keep a user id and an
  // address from ever making the same key.
  http_.ShareBy([owners = owners_](const httplib::Request& request) {
    if (const std::string token = BearerToken(request.get_header_value("Authorization")); !token.empty())
      if (const auto userId = owners->OwnerOf(token)) return "player " + *userId;
    return "address " + request.remote_addr;
  });
}

void Router::Get(const std::string& path, Handler handler) { Add("GET", path, std::move(handler)); }

void Router::Post(const std::string& path, Handler handler) { Add("POST", path, std::move(handler)); }

void Router::Delete(const std::string& path, Handler handler) { Add("DELETE", path, std::move(handler)); }

void Router::Add(const char* method, const std::string& path, Handler handler) {
  http_.Handle(method, path, Enveloped(std::move(handler), replyBytes_));
}

Router::Handler Router::ForPlayer(PlayerHandler handler) const {
  // Captures no Router, only the accounts by reference, which must outlive the handler. Owners are
  // remembered after UserOf() has accepted the token, before the handler runs.
  return [&accounts = accounts_, owners = owners_, handler = std::move(handler)](const Call& call) {
    if (const std::string token = BearerToken(call.Header("Authorization")); !token.empty()) {
      if (const auto userId = accounts.UserOf(token, call.Now())) {
        owners->Remember(token, *userId);
        return handler(call, *userId);
      }
    }
    return Refusal(code::kTokenInvalid, "the token is unknown or has expired");
  };
}

}  // namespace server
