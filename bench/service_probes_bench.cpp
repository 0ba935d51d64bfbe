// The local service beside hostile clients at other addresses (127.0.0.2 and on): how long a normal
// player's requests (from 127.0.0.1) take meanwhile.
//
//   service_probes_bench --benchmark_counters_tabular=true
//   slowest_ms, p50_ms: the normal player's requests; errors: those that got no answer.
//   SlowReaders: connections that ask for a 50 MB patch file, or their own whole save, and read nothing.
//   IdleSockets: 4,500 connections that say nothing, each opened again as soon as it is closed.
//   WideWrites: a player's 1.8 KB uploads that touch 64 records each, of the largest save the service keeps.
//   OneAccountsUploads: one player's save of 64 records of 62 KB, and that many connections of theirs from
//     4 addresses, each looping a 1 KB upload that touches every record; time_ are another player's clock
//     requests, post_ their uploads; uploads_per_s, busy: the hostile uploads stored, and refused with 429.
//   UnreadReplies: that many connections from 4 addresses that ask for one player's 4 MB save and read
//     nothing, opened while another player asks for their save every 100 ms for 12 s; rss_max_mb: the most
//     the service held meanwhile.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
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

// The hostile address of a client, one of four.
std::string HostileAddress(int client) { return "127.0.0." + std::to_string(2 + client % 4); }

double Ms(Clock::duration time) { return std::chrono::duration<double, std::milli>(time).count(); }

// An HTTP client of the service whose connections come from the loopback address `from`.
httplib::Client ClientFrom(const GameService& service, const std::string& from) {
  httplib::Client client(service.Url());
  client.set_socket_options([from](socket_t socket) {
    sockaddr_in source{};
    source.sin_family = AF_INET;
    ::inet_pton(AF_INET, from.c_str(), &source.sin_addr);
    const int late = 1;
    ::setsockopt(socket, IPPROTO_IP, IP_BIND_ADDRESS_NO_PORT, &late, sizeof late);
    ::bind(socket, reinterpret_cast<sockaddr*>(&source), sizeof source);
  });
  return client;
}

// The resident memory of a process, as /proc says it: "VmRSS" now, "VmHWM" the most since its start.
double ResidentMb(pid_t pid, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);)
    if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1)) / 1024;
  return 0;
}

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

// A normal player's request, every `gap`: each on a new connection, as a player coming along. `request`
// returns the reply's envelope.
Latencies Timed(int count, std::chrono::milliseconds gap, const std::function<json(int)>& request) {
  Latencies latencies;
  for (int i = 0; i < count; ++i) {
    const auto start = Clock::now();
    try {
      if (request(i)["code"] != 1) ++latencies.errors;
    } catch (const std::exception&) {
      ++latencies.errors;
    }
    latencies.ms.push_back(Ms(Clock::now() - start));
    std::this_thread::sleep_for(gap);
  }
  return latencies;
}

Latencies NormalRequests(const GameService& service, const GameService::Player& player, int count,
                         std::chrono::milliseconds gap, bool write = false) {
  return Timed(count, gap, [&](int i) {
    return write ? service.Data("POST", player.token, json{{"User.n", i}}.dump()) : service.Data("GET", player.token);
  });
}

Latencies ClockRequests(const GameService& service, int count, std::chrono::milliseconds gap) {
  return Timed(count, gap, [&](int) {
    return service.Call("GET", "/common/time?format=yyyyMMddHHmmss", "",
                        "", {{"CommonServiceToken", GameService::kServiceToken}});
  });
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

// Fills the save with 64 records of 62 KB, about 4 MB, as large as its cap lets it be; its size.
double FillWideSave(const GameService& service, const GameService::Player& player) {
  const std::string part(62'000, 'x');
  for (int first = 0; first < 64; first += 16) {
    json body = json::object();
    for (int record = first; record < first + 16; ++record) body["Wide" + std::to_string(record) + ".f"] = part;
    if (service.Data("POST", player.token, body.dump())["code"] != 1) throw std::runtime_error("the save is full");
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

void OneAccountsUploads(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const int connections = static_cast<int>(state.range(0));
  const GameService service({"--address-sign-ins", "0", "--address-accounts", "0"});
  const auto player = service.SignInGuest("player");
  const auto hoarder = service.SignInGuest("hoarder");
  const double saveMb = FillWideSave(service, hoarder);
  json touch = json::object();
  for (int record = 0; record < 64; ++record) touch["Wide" + std::to_string(record) + ".touched"] = 1;
  const std::string body = touch.dump();
  const httplib::Headers headers = {{"Authorization", "Bearer " + hoarder.token}};
  for (auto _ : state) {
    std::atomic<bool> writing = true;
    std::atomic<int> uploads = 0, busy = 0;
    const auto start = Clock::now();
    std::vector<std::jthread> threads;
    for (int i = 0; i < connections; ++i)
      threads.emplace_back([&, i] {
        httplib::Client client = ClientFrom(service, HostileAddress(i));
        client.set_keep_alive(true);
        while (writing) {
          const auto reply = client.Post("/data", headers, body, "application/json");
          if (reply && reply->status == 200 && json::parse(reply->body)["code"] == 1) ++uploads;
          if (reply && reply->status == 429) ++busy;
        }
      });
    std::this_thread::sleep_for(300ms);
    ClockRequests(service, 50, 20ms).Report(state, "time_");
    NormalRequests(service, player, 50, 20ms, true).Report(state, "post_");
    writing = false;
    threads.clear();
    state.counters["uploads_per_s"] = uploads.load() / std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["busy"] = busy.load();
  }
  state.counters["save_mb"] = saveMb;
  state.counters["body_bytes"] = static_cast<double>(body.size());
}
BENCHMARK(OneAccountsUploads)
    ->ArgNames({"connections"})
    ->Arg(32)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void UnreadReplies(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const int readers = static_cast<int>(state.range(0));
  const GameService service({"--address-sign-ins", "0", "--address-accounts", "0"});
  const auto player = service.SignInGuest("player");
  const auto hoarder = service.SignInGuest("hoarder");
  const double saveMb = FillWideSave(service, hoarder);
  service.Data("POST", player.token, R"({"User.level": 3})");
  const std::string request = "GET /data HTTP/1.1\r\nAuthorization: Bearer " + hoarder.token + "\r\n\r\n";
  for (auto _ : state) {
    std::atomic<double> mostMb = 0;
    std::vector<std::unique_ptr<RawConnection>> unread;
    {
      const std::jthread watch([&](std::stop_token stop) {
        while (!stop.stop_requested()) {
          mostMb = std::max(mostMb.load(), ResidentMb(service.Pid(), "VmRSS"));
          std::this_thread::sleep_for(20ms);
        }
      });
      const std::jthread open([&] {
        for (int i = 0; i < readers; ++i) {
          unread.push_back(std::make_unique<RawConnection>(service.Port(), HostileAddress(i).c_str(), 4096));
          unread.back()->Send(request);
        }
      });
      NormalRequests(service, player, 120, 100ms).Report(state);
    }
    state.counters["rss_max_mb"] = mostMb.load();
  }
  state.counters["rss_peak_mb"] = ResidentMb(service.Pid(), "VmHWM");
  state.counters["save_mb"] = saveMb;
}
BENCHMARK(UnreadReplies)->ArgNames({"readers"})->Arg(1'000)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
