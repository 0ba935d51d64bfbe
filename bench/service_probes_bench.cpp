// The local service beside hostile clients at another address (127.0.0.2): how long a normal player's
// requests (from 127.0.0.1) take meanwhile.
//
//   service_probes_bench --benchmark_counters_tabular=true
//   slowest_ms, p50_ms: the normal player's requests; errors: those that got no answer.
//   SlowReaders: connections that ask for a 50 MB patch file, or their own whole save, and read nothing.
//   IdleSockets: 4,500 connections that say nothing, each opened again as soon as it is closed.
//   WideWrites: a player's 1.8 KB uploads that touch 64 records each, of the largest save the service keeps.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/files.h"
#include "engine/log.h"
#include "service_files.h"
#include "support/game_service.h"
#include "support/raw_connection.h"

namespace {

using namespace testing_support;
using nlohmann::json;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kHostile = "127.0.0.2";

double Ms(Clock::duration time) { return std::chrono::duration<double, std::milli>(time).count(); }

struct Latencies {
  std::vector<double> ms;
  int errors = 0;

  void Report(benchmark::State& state, const char* prefix = "") {
    std::ranges::sort(ms);
    const std::string name(prefix);
    state.counters[name + "slowest_ms"] = ms.empty() ? 0 : ms.back();
    state.counters[name + "p50_ms"] = ms.empty() ? 0 : ms[ms.size() / 2];
    state.counters[name + "errors"] = errors;
  }
};

// A normal player's request, every `gap`: each on a new connection, as a player coming along.
Latencies NormalRequests(const GameService& service, const GameService::Player& player, int count,
                         std::chrono::milliseconds gap, bool write = false) {
  Latencies latencies;
  for (int i = 0; i < count; ++i) {
    const auto start = Clock::now();
    try {
      const json reply =
          write ? service.Data("POST", player.token, json{{"User.n", i}}.dump()) : service.Data("GET", player.token);
      if (reply["code"] != 1) ++latencies.errors;
    } catch (const std::exception&) {
      ++latencies.errors;
    }
    latencies.ms.push_back(Ms(Clock::now() - start));
    std::this_thread::sleep_for(gap);
  }
  return latencies;
}

// Fills the save with up to `records` records of about 1 MB, as far as the service takes them; its size.
double FillSave(const GameService& service, const GameService::Player& player, int records) {
  const std::string quarter = std::string(250'000, 'x');
  for (int record = 0; record < records; record += 2) {
    json body = json::object();
    for (int r = record; r < std::min(records, record + 2); ++r)
      for (int field = 0; field < 4; ++field) body["Big" + std::to_string(r) + ".f" + std::to_string(field)] = quarter;
    service.Data("POST", player.token, body.dump());
  }
  return static_cast<double>(service.Data("GET", player.token)["data"].dump().size()) / (1 << 20);
}

void SlowReaders(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const bool patch = state.range(0) != 0;
  const int readers = static_cast<int>(state.range(1));
  const GameService service({"--address-sign-ins", "0", "--address-accounts", "0"});
  const auto player = service.SignInGuest("player");
  const auto hoarder = service.SignInGuest("hoarder");
  engine::files::Write(service.PatchDir() / "big.bin", std::string(50 << 20, 'p'));
  const double saveMb = patch ? 0 : FillSave(service, hoarder, 20);
  const std::string request = patch ? "GET /patch/big.bin HTTP/1.1\r\n\r\n"
                                    : "GET /data HTTP/1.1\r\nAuthorization: Bearer " + hoarder.token + "\r\n\r\n";
  for (auto _ : state) {
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < readers; ++i) {
      slow.push_back(std::make_unique<RawConnection>(service.Port(), kHostile, 4096));
      slow.back()->Send(request);
    }
    NormalRequests(service, player, 50, 20ms).Report(state);
  }
  state.counters["save_mb"] = saveMb;
}
BENCHMARK(SlowReaders)
    ->ArgNames({"patch", "readers"})
    ->Args({1, 40})
    ->Args({0, 16})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Keeps `count` connections from one address open that send nothing, opening another for each one closed.
class IdleFlood {
 public:
  IdleFlood(int port, int count) : port_(port), sockets_(count, -1) {
    for (int& socket : sockets_) socket = Open();
    thread_ = std::jthread([this](std::stop_token stop) { Keep(stop); });
  }
  ~IdleFlood() {
    thread_.request_stop();
    thread_.join();
    for (const int socket : sockets_)
      if (socket >= 0) ::close(socket);
  }
  IdleFlood(const IdleFlood&) = delete;
  IdleFlood& operator=(const IdleFlood&) = delete;

  int Reopened() const { return reopened_; }

 private:
  int Open() const {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in source{}, address{};
    source.sin_family = address.sin_family = AF_INET;
    ::inet_pton(AF_INET, kHostile, &source.sin_addr);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port_));
    const int late = 1;
    ::setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof late);
    if (::bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source) != 0 ||
        ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      ::close(socket);
      return -1;
    }
    return socket;
  }

  void Keep(const std::stop_token& stop) {
    std::vector<pollfd> entries(sockets_.size());
    while (!stop.stop_requested()) {
      for (std::size_t i = 0; i < sockets_.size(); ++i) entries[i] = {sockets_[i], POLLIN | POLLRDHUP, 0};
      if (::poll(entries.data(), entries.size(), 20) <= 0) continue;
      for (std::size_t i = 0; i < sockets_.size() && !stop.stop_requested(); ++i) {
        if (entries[i].revents == 0 && sockets_[i] >= 0) continue;
        if (sockets_[i] >= 0) ::close(sockets_[i]);
        sockets_[i] = Open();
        ++reopened_;
      }
    }
  }

  const int port_;
  std::vector<int> sockets_;
  std::atomic<int> reopened_ = 0;
  std::jthread thread_;
};

void IdleSockets(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const GameService service({"--address-sign-ins", "0", "--address-accounts", "0"});
  const auto player = service.SignInGuest("player");
  int reopened = 0;
  for (auto _ : state) {
    const IdleFlood flood(service.Port(), static_cast<int>(state.range(0)));
    NormalRequests(service, player, 54, 100ms).Report(state);
    reopened = flood.Reopened();
  }
  state.counters["reopened"] = reopened;
}
BENCHMARK(IdleSockets)->ArgNames({"sockets"})->Arg(4'500)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void WideWrites(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const int writers = static_cast<int>(state.range(0));
  const GameService service({"--address-sign-ins", "0", "--address-accounts", "0"});
  const auto player = service.SignInGuest("player");
  std::vector<GameService::Player> wide;
  double saveMb = 0;
  for (int i = 0; i < writers; ++i) {
    wide.push_back(service.SignInGuest("wide " + std::to_string(i)));
    saveMb = FillSave(service, wide.back(), 64);
  }
  json touch = json::object();
  for (int record = 0; record < 64; ++record) touch["Big" + std::to_string(record) + ".progressOfTheDay"] = 1;
  const std::string body = touch.dump();
  for (auto _ : state) {
    std::atomic<bool> writing = true;
    std::vector<Latencies> theirs(writers);
    {
      std::vector<std::jthread> threads;
      for (int i = 0; i < writers; ++i)
        threads.emplace_back([&, i] {
          while (writing) {
            const auto start = Clock::now();
            try {
              service.Data("POST", wide[i].token, body);
            } catch (const std::exception&) {
              ++theirs[i].errors;
            }
            theirs[i].ms.push_back(Ms(Clock::now() - start));
          }
        });
      std::this_thread::sleep_for(200ms);
      NormalRequests(service, player, 50, 20ms, true).Report(state);
      writing = false;
    }
    Latencies all;
    for (const auto& one : theirs) all.ms.insert(all.ms.end(), one.ms.begin(), one.ms.end());
    all.Report(state, "wide_");
  }
  state.counters["save_mb"] = saveMb;
  state.counters["body_bytes"] = static_cast<double>(body.size());
}
BENCHMARK(WideWrites)
    ->ArgNames({"writers"})
    ->Arg(1)
    ->Arg(4)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
