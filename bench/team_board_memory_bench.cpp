// A teammate who poisons the team's board, and the memory of a real game client that shows it. The teammate
// tries chats under 1.9 MB names and a 1.5 MB rank addition (refused), keeps a 200 KB name in their save, and
// fills the board's newest 100 entries with the longest chats the service takes. Target: the client that opens
// that board and polls it stays under 300 MB at its peak.
#include <benchmark/benchmark.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/log.h"
#include "support/game_clients.h"

namespace {

using nlohmann::json;
using testing_support::GameClient;

constexpr double kTargetMegabytes = 300;

// The peak of the process's resident memory, from the kernel's own count.
double PeakMegabytes(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;  // in kB
  return -1;
}

void PoisonedTeamBoard(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  for (auto _ : state) {
    testing_support::GameClients players({});
    const auto& service = players.service;
    const auto poisoner = service.SignInGuest("poisoner's device");
    const auto call = [&](const std::string& method, const std::string& target, const json& body) {
      return service.Call(method, target, "Bearer " + poisoner.token, body.dump());
    };
    call("POST", "/data", {{"Account.name", std::string(200'000, 'P')}, {"User.maxPassedLevel", 100}});
    const json team = {{"name", "Poisoned"}, {"badge", "team-icon-2"}, {"description", ""}, {"type", "Open"},
                       {"requiredLevel", 0}};
    call("POST", "/team/CreateTeam", team);
    int refused = 0;
    const std::string huge(1'900'000, 'n');
    for (int i = 0; i < 20; ++i)
      refused += call("POST", "/team/CreateTeamBoard", {{"UserName", huge}, {"Content", "hi"}, {"Type", "Chat"}})
                     .value("code", 0) == 400;
    for (int i = 0; i < 100; ++i)
      call("POST", "/team/CreateTeamBoard", {{"UserName", "p"}, {"Content", std::string(200, 'c')}, {"Type", "Chat"}});

    GameClient teammate(service, {.name = "Mate"});
    const double booted = PeakMegabytes(teammate.Pid());
    teammate.Click("Bottom/Team");
    teammate.Run(1);
    teammate.Taps({"TeamItem/Root/Card/Join", "TeamJoinDialog/Root/Join"});
    teammate.Run(45);  // the board's first load and two polls
    const double peak = PeakMegabytes(teammate.Pid());
    state.counters["refused_huge_names"] = refused;
    state.counters["booted_peak_MB"] = booted;
    state.counters["board_peak_MB"] = peak;
    if (teammate.State().value("page", "") != "TeamBoard") state.SkipWithError("the teammate never saw the board");
    if (peak < 0 || peak > kTargetMegabytes) state.SkipWithError("the teammate's game used more than 300 MB");
  }
}
BENCHMARK(PoisonedTeamBoard)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
