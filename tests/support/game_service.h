#pragma once
// The real `gameservice` on a free port of 127.0.0.1, with a database and a patch folder of its own.
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/headless_engine.h"

namespace testing_support {

class GameService {
 public:
  static constexpr const char* kClientSecret = "0123456789abcdef0123456789abcdef0123";
  static constexpr const char* kServiceToken = "fedcba9876543210fedcba9876543210";
  static constexpr const char* kNoticeToken =
      "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJwcm9qIjoidGVzdCIsInN1YiI6Im5vdGljZXMiLCJpYXQiOjE3MDAwMDAwMDAsImV4cCI6OTk5"
      "OTk5OTk5OX0.c2lnbmF0dXJlLW9mLXRoZS10ZXN0LXR";
  static constexpr const char* kNoticeProjectId = "T3stPr0jectIdOfTheNotices00001";

  struct Player {
    std::string userId;
    std::string token;
  };

  explicit GameService(const std::vector<std::string>& extraArguments = {}) { Start(extraArguments); }

  // Starts it again, on the same port and database.
  void Start(const std::vector<std::string>& extraArguments = {});
  // Starts it again with its standard error going to OutputFile(), as it does at every later start.
  void CaptureOutput() {
    captureOutput_ = true;
    Start();
  }
  std::filesystem::path OutputFile() const { return dir_.Path() / "service-output.txt"; }
  void Stop() { process_.reset(); }
  // A frozen service accepts connections and answers nothing until it thaws.
  void SetFrozen(bool frozen) { process_->SetFrozen(frozen); }

  int Port() const { return port_.number; }
  pid_t Pid() const { return process_->Pid(); }
  std::string Url(const std::string& path = "") const {
    return "http://127.0.0.1:" + std::to_string(port_.number) + path;
  }
  // Served under Url("/patch/").
  std::filesystem::path PatchDir() const { return dir_.Path() / "patch"; }
  std::filesystem::path DatabaseFile() const { return dir_.Path() / "service.db"; }
  // Points the running engine's settings at this service.
  void ApplySettings() const;

  // Blocking calls that go around the game's client.
  Player SignInGuest(const std::string& deviceId) const;
  // The reply envelope of a guest's token request with some fields replaced, sent from the loopback address `from`.
  nlohmann::json RequestToken(std::map<std::string, std::string> fields, const std::string& from = "127.0.0.1") const;
  // The reply envelope of a request to "/data".
  nlohmann::json Data(const std::string& method, const std::string& token, const std::string& body = "") const;
  // The reply envelope of any request; `authorization` is the header's whole value. A JSON body is sent as such,
  // with the headers added, from the loopback address `from`.
  nlohmann::json Call(const std::string& method, const std::string& target, const std::string& authorization,
                      const std::string& body = "", const std::map<std::string, std::string>& headers = {},
                      const std::string& from = "127.0.0.1") const;

 private:
  // A bound socket that never listens: it keeps tests running beside this one off the port while the service is down.
  struct ReservedPort {
    ReservedPort();
    ~ReservedPort();
    ReservedPort(const ReservedPort&) = delete;
    ReservedPort& operator=(const ReservedPort&) = delete;

    int socket;
    int number = 0;
  };

  // A request of `head` (its first line and headers) and `body` on a connection from `from`, and the reply's envelope.
  nlohmann::json SendFrom(const std::string& from, const std::string& head, const std::string& body) const;

  TempDir dir_;
  ReservedPort port_;
  std::optional<ChildProcess> process_;
  bool captureOutput_ = false;
};

}  // namespace testing_support
