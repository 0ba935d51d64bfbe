/*
 * Runs the real service as a child process for a test and speaks HTTP to it. Start launches it on
 * the port that ReservedPort picked at construction, and returns once the child has printed a
 * line. SignInGuest goes through RequestToken and Data through Call; both of these use httplib for
 * the usual loopback address and SendFrom's handwritten request for another source address. On
 * either way a reply without status 200 throws, and the body comes back as parsed JSON.
 */
#include "support/game_service.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "engine/services.h"
#include "engine/settings.h"
#include "engine/web/url.h"
#include "support/raw_connection.h"

namespace testing_support {
namespace {

// A failed connection leaves the result without a response, so that is tested before the status is
// read. A 200 with a body that is no JSON throws from the parser instead.
nlohmann::json Envelope(const httplib::Result& result) {
  if (!result || result->status != 200) throw std::runtime_error("gameservice sent no envelope");
  return nlohmann::json::parse(result->body);
}

}  // namespace

// The port in the zeroed address is 0, which asks the kernel for any free one; getsockname then
// tells which it chose. SO_REUSEADDR has to be set before bind: on Linux it lets another socket
// that sets it too bind the same port, as long as neither is listening.
GameService::ReservedPort::ReservedPort() : socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  const int on = 1;
  if (::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) != 0 || ::bind(socket, generic, size) != 0 ||
      ::getsockname(socket, generic, &size) != 0)
    throw std::runtime_error("no free port");
  // The port is stored in network byte order: 8080 would read as 36895 on a little-endian machine
  // without ntohs.
  number = ntohs(address.sin_port);
}

// `process_` is declared after `port_` and so destroyed before it: the port stays reserved until
// the child's object has gone.
GameService::ReservedPort::~ReservedPort() { ::close(socket); }

// The extra arguments hold for this start alone; a later Start() without them drops them.
void GameService::Start(const std::vector<std::string>& extraArguments) {
  std::filesystem::create_directories(PatchDir());
  std::vector<std::string> arguments = {BuiltProgram("gameservice"),
                                        "--port",
                                        std::to_string(port_.number),
                                        "--db",
                                        DatabaseFile(),
                                        "--patch-dir",
                                        PatchDir()};
  arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
  // emplace destroys the ChildProcess of an earlier start before it makes the new one, so a
  // restart needs no Stop first.
  process_.emplace(arguments, std::vector{std::string("TROVIX_CLIENT_SECRET=") + kClientSecret,
                                          std::string("TROVIX_COMMON_SERVICE_TOKEN=") + kServiceToken,
                                          std::string("TROVIX_NOTICE_TOKEN=") + kNoticeToken,
                                          std::string("TROVIX_NOTICE_PROJECT_ID=") + kNoticeProjectId},
                   captureOutput_ ? OutputFile() : std::filesystem::path());
  // Only the arrival of a line counts, not its text; no line means that the start failed.
  if (!process_->ReadLine()) throw std::runtime_error("gameservice did not start");
}

void GameService::ApplySettings() const {
  auto& settings = engine::Service<engine::Settings>();
  settings.Set("ServiceUrl", Url());
  settings.Set("ClientSecret", kClientSecret);
  settings.Set("CommonServiceToken", kServiceToken);
}

// at() throws when the envelope lacks a field, so a refused sign-in ends here and not in a Player
// with empty strings.
GameService::Player GameService::SignInGuest(const std::string& deviceId) const {
  const nlohmann::json data = RequestToken({{"external_token", deviceId}}).at("data");
  return {data.at("user").at("UserId"), data.at("token")};
}

// insert leaves keys that are already there alone, so the caller's fields win over these defaults.
// With {"external_token", "phone-1"} given, that value stays and the other five are filled in.
nlohmann::json GameService::RequestToken(std::map<std::string, std::string> fields, const std::string& from) const {
  fields.insert({{"grant_type", "external"},
                 {"scope", "all.full_access"},
                 {"client_id", "trovix3d"},
                 {"client_secret", kClientSecret},
                 {"external_token", "device"},
                 {"provider", "guest"}});
  if (from == "127.0.0.1")
    return Envelope(httplib::Client(Url()).Post("/connect/token", httplib::Params(fields.begin(), fields.end())));
  std::string form;
  // Only values are escaped, so an & or = inside one cannot split the form; names go out as they
  // are.
  for (const auto& [name, value] : fields) form += (form.empty() ? "" : "&") + name + "=" + engine::url::Escape(value);
  return SendFrom(from, "POST /connect/token HTTP/1.1\r\nContent-Type: application/x-www-form-urlencoded\r\n", form);
}

// `head` must end with a line break, since more headers are appended directly. "Connection: close"
// asks the service to end the connection after its reply, which is what ReadToEnd reads up to.
nlohmann::json GameService::SendFrom(const std::string& from, const std::string& head, const std::string& body) const {
  RawConnection connection(port_.number, from.c_str());
  connection.Send(head + "Host: 127.0.0.1\r\nConnection: close\r\nContent-Length: " + std::to_string(body.size()) +
                  "\r\n\r\n" + body);
  const std::string reply = connection.ReadToEnd(std::chrono::seconds(10));
  const auto start = reply.find("\r\n\r\n");
  if (!reply.starts_with("HTTP/1.1 200") || start == std::string::npos)
    throw std::runtime_error("gameservice sent no envelope");
  // Skips the four characters of the blank line: after "HTTP/1.1 200 OK" it is found at 15 and the
  // body starts at 19.
  return nlohmann::json::parse(reply.substr(start + 4));
}

nlohmann::json GameService::Data(const std::string& method, const std::string& token, const std::string& body) const {
  return Call(method, "/data", "Bearer " + token, body);
}

nlohmann::json GameService::Call(const std::string& method, const std::string& target, const std::string& authorization,
                                 const std::string& body, const std::map<std::string, std::string>& headers,
                                 const std::string& from) const {
  if (from != "127.0.0.1") {
    std::string head = method + " " + target + " HTTP/1.1\r\nAuthorization: " + authorization +
                       "\r\nContent-Type: application/json\r\n";
    for (const auto& [name, value] : headers) head += name + ": " + value + "\r\n";
    return SendFrom(from, head, body);
  }
  httplib::Request request;
  request.method = method;
  request.path = target;
  request.headers = {{"Authorization", authorization}, {"Content-Type", "application/json"}};
  // Headers is a multimap, so a name given here again is sent twice and does not replace the one
  // above; the handwritten request does the same.
  request.headers.insert(headers.begin(), headers.end());
  request.body = body;
  return Envelope(httplib::Client(Url()).send(request));
}

}  // namespace testing_support
