#pragma once
// Several players on one local service: one GameService and a `gameclient` process per player.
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
};

class GameClient {
 public:
  GameClient(const GameService& service, const ClientOptions& options)
      : process_({BuiltProgram("gameclient").string(), "--service", service.Url(), "--passed-level",
                  std::to_string(options.passedLevel), "--gold", std::to_string(options.gold), "--energy",
                  std::to_string(options.energy), "--name", options.name},
                 {}, {}, true) {
    booted = Read();
  }
  ~GameClient() { process_.WriteLine("quit"); }

  // One command, its answer.
  nlohmann::json Do(const std::string& command) {
    if (!process_.WriteLine(command)) throw std::runtime_error("the game client has gone: " + command);
    return Read();
  }
  bool Click(const std::string& path) { return Do("click " + path).value("ok", false); }
  bool Type(const std::string& path, const std::string& text) { return Do("type " + path + " " + text).value("ok", false); }
  void Run(double seconds) { Do("run " + std::to_string(seconds)); }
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
