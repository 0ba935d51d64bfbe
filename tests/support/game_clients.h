#pragma once
// Several players on one local service: one GameService and a `gameclient` process per player.
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "support/child_process.h"
#include "support/game_service.h"

namespace testing_support {

struct ClientOptions {
  std::string name;
  int passedLevel = 25;
  int gold = 1000;
  int energy = 5;
  // A folder of the player's data that outlives the client (empty: a fresh one of its own).
  std::filesystem::path dataDir = {};
  // The same player's next start over `dataDir`: the records stay as the last client there left them.
  bool startAgain = false;
  // The home screen's guides were met before, so none stands over it.
  bool seenGuides = false;
};

class GameClient {
 public:
  GameClient(const GameService& service, const ClientOptions& options)
      : process_(Arguments(service, options), {}, {}, true) {
    booted = Read();
  }
  ~GameClient() { process_.WriteLine("quit"); }

  // Killed at once, as a player's phone may end it: what it had not saved is lost.
  void Kill() { process_.Kill(); }
  pid_t Pid() const { return process_.Pid(); }
  // Presses the button and answers at once: the requests it sends are on their way, their replies not yet read.
  bool Press(const std::string& path) { return Do("press " + path).value("ok", false); }

  // One command, its answer.
  nlohmann::json Do(const std::string& command) {
    if (!process_.WriteLine(command)) throw std::runtime_error("the game client has gone: " + command);
    return Read();
  }
  bool Click(const std::string& path) { return Do("click " + path).value("ok", false); }
  bool Type(const std::string& path, const std::string& text) { return Do("type " + path + " " + text).value("ok", false); }
  void Run(double seconds) { Do("run " + std::to_string(seconds)); }
  // A finger's touch, answered at once: whether it came to the node (false also when there is none).
  bool Tap(const std::string& path) { return Do("tap " + path).value("reached", false); }
  // Game time in which the replies that come are taken, none awaited.
  void Frames(double seconds) { Do("frames " + std::to_string(seconds)); }
  bool Shown(const std::string& path) { return Do("shown " + path).value("shown", false); }
  // Kept as NAME.png where TROVIX_SHOTS_DIR says; nothing without it.
  void Shot(const std::string& name) { Do("shot " + name); }
  // Clicks each in turn with the seconds after each; false at the first that is not there.
  bool Taps(const std::vector<std::string>& paths, double seconds = 0.5) {
    for (const std::string& path : paths) {
      if (!Click(path)) return false;
      Run(seconds);
    }
    return true;
  }
  std::string Text(const std::string& path) { return Do("text " + path).value("text", ""); }
  nlohmann::json State() { return Do("state"); }

  nlohmann::json booted;  // the state after booting

 private:
  static std::vector<std::string> Arguments(const GameService& service, const ClientOptions& options) {
    std::vector<std::string> arguments = {BuiltProgram("gameclient").string(), "--service", service.Url()};
    if (!options.dataDir.empty()) arguments.insert(arguments.end(), {"--data-dir", options.dataDir.string()});
    if (options.startAgain) return arguments;
    arguments.insert(arguments.end(), {"--name", options.name, "--passed-level", std::to_string(options.passedLevel),
                                       "--gold", std::to_string(options.gold), "--energy",
                                       std::to_string(options.energy)});
    if (options.seenGuides) arguments.insert(arguments.end(), {"--seen-guides", "1"});
    return arguments;
  }

  nlohmann::json Read() {
    const auto line = process_.ReadLine();
    if (!line) throw std::runtime_error("the game client ended");
    return nlohmann::json::parse(*line);
  }

  ChildProcess process_;
};

class GameClients {
 public:
  explicit GameClients(const std::vector<ClientOptions>& players) {
    for (const ClientOptions& player : players) clients_.push_back(std::make_unique<GameClient>(service, player));
  }
  GameClient& operator[](std::size_t index) { return *clients_.at(index); }

  GameService service;

 private:
  std::vector<std::unique_ptr<GameClient>> clients_;
};

}  // namespace testing_support
