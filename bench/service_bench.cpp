// The local service under load: concurrent players signing in and reading and writing /data, beside a
// tuned no-op server of cpp-httplib (TCP_NODELAY, 64 threads) in the same run; and a normal request while
// slow connections drip their headers.
//
//   service_bench --benchmark_counters_tabular=true
//   ratio: requests a second of the service over those of the no-op, at the same clients and connections.
//   wal_max_mb, wal_mb, db_mb: the longest the database's log grew during the run, and the files after it.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <thread>

#include "engine/log.h"
#include "service_files.h"
#include "support/game_service.h"
#include "support/raw_connection.h"

namespace {

using namespace testing_support;
using namespace bench_support;
using nlohmann::json;
using Clock = std::chrono::steady_clock;

// Each client stops after this many requests or this long, whichever comes first.
constexpr int kRequestsPerClient = 2'000;
constexpr auto kRunTime = std::chrono::milliseconds(1'500);

struct Load {
  double perSecond = 0;
  double p50Ms = 0;
  double p99Ms = 0;
  double writeP99Ms = 0;  // of the POSTs alone
  double readP99Ms = 0;   // of the GETs alone
  int errors = 0;
};

double Percentile(std::vector<double> values, int percent) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[values.size() * percent / 100];
}

// One player: signs in, then two reads for every write, each on a connection of its own unless kept alive.
// Its last written number is `last`.
struct Client {
  std::string url;
  bool keepAlive;
  int requests = kRequestsPerClient;
  std::string pad;  // also written with every number, when not empty
  std::string token;
  int last = -1;
  int errors = 0;
  std::vector<double> latencies;
  std::vector<double> writeLatencies;
  std::vector<double> readLatencies;

  bool Send(httplib::Client& http, const std::string& method, const std::string& body) {
    const auto start = Clock::now();
    httplib::Request request;
    request.method = method;
    request.path = "/data";
    request.headers = {{"Authorization", "Bearer " + token}, {"Content-Type", "application/json"}};
    request.body = body;
    const auto reply = http.send(request);
    latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    (method == "POST" ? writeLatencies : readLatencies).push_back(latencies.back());
    const bool answered = reply && reply->status == 200;
    if (!answered) ++errors;
    return answered;
  }

  void Run(const std::function<std::string()>& signIn, Clock::time_point end) {
    const auto start = Clock::now();
    token = signIn();
    latencies.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    if (token.empty()) ++errors;
    httplib::Client kept(url);
    kept.set_keep_alive(true);
    kept.set_tcp_nodelay(true);  // as the game's client
    for (int i = 0; i < requests && Clock::now() < end; ++i) {
      httplib::Client single(url);
      single.set_tcp_nodelay(true);
      httplib::Client& http = keepAlive ? kept : single;
      if (i % 3 != 2) {
        Send(http, "GET", "");
      } else if (Send(http, "POST",
                      (pad.empty() ? json{{"Bench.n", i}} : json{{"Bench.n", i}, {"Level.pad", pad}}).dump())) {
        last = i;
      }
    }
  }
};

Load Drive(const std::string& url, int clients, bool keepAlive, const std::function<std::string()>& signIn,
           std::vector<Client>& players, Clock::duration runTime = kRunTime, int requests = kRequestsPerClient,
           const std::string& pad = "") {
  players.assign(clients, Client{.url = url,
                                 .keepAlive = keepAlive,
                                 .requests = requests,
                                 .pad = pad,
                                 .token = {},
                                 .latencies = {},
                                 .writeLatencies = {},
                                 .readLatencies = {}});
  const auto start = Clock::now();
  {
    std::vector<std::jthread> threads;
    for (auto& player : players) threads.emplace_back([&] { player.Run(signIn, start + runTime); });
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::vector<double> latencies, writeLatencies, readLatencies;
  Load load;
  for (const auto& player : players) {
    latencies.insert(latencies.end(), player.latencies.begin(), player.latencies.end());
    writeLatencies.insert(writeLatencies.end(), player.writeLatencies.begin(), player.writeLatencies.end());
    readLatencies.insert(readLatencies.end(), player.readLatencies.begin(), player.readLatencies.end());
    load.errors += player.errors;
  }
  load.perSecond = static_cast<double>(latencies.size()) / seconds;
  load.p50Ms = Percentile(latencies, 50);
  load.p99Ms = Percentile(latencies, 99);
  load.writeP99Ms = Percentile(writeLatencies, 99);
  load.readP99Ms = Percentile(readLatencies, 99);
  return load;
}

// cpp-httplib with handlers that do nothing, tuned as for a benchmark.
class NoOpServer {
 public:
  NoOpServer() {
    http_.set_tcp_nodelay(true);
    http_.new_task_queue = [] { return new httplib::ThreadPool(64); };
    const auto reply = [](const httplib::Request&, httplib::Response& response) {
      response.set_content(R"({"code":1,"msg":"success","data":null})", "application/json");
    };
    http_.Get("/data", reply);
    http_.Post("/data", reply);
    http_.Post("/connect/token", reply);
    port_ = http_.bind_to_any_port("127.0.0.1");
    thread_ = std::jthread([this] { http_.listen_after_bind(); });
    while (!http_.is_running()) std::this_thread::yield();
  }
  ~NoOpServer() { http_.stop(); }

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

 private:
  httplib::Server http_;
  int port_ = 0;
  std::jthread thread_;
};

// The players whose last written number the service does not give back.
int LostWrites(const GameService& service, const std::vector<Client>& players) {
  int lost = 0;
  for (const auto& player : players) {
    if (player.last < 0) continue;
    try {
      if (service.Data("GET", player.token)["data"]["Bench"]["n"] != player.last) ++lost;
    } catch (const std::exception&) {
      ++lost;
    }
  }
  return lost;
}

std::function<std::string()> GuestSignIn(const GameService& service, std::atomic<int>& devices) {
  return [&service, &devices] {
    try {
      return service.SignInGuest("bench device " + std::to_string(++devices)).token;
    } catch (const std::exception&) {
      return std::string();
    }
  };
}

void Report(benchmark::State& state, const GameService& service, const Load& load, int lost, double walMaxMb) {
  state.counters["req/s"] = load.perSecond;
  state.counters["p50_ms"] = load.p50Ms;
  state.counters["p99_ms"] = load.p99Ms;
  state.counters["write_p99_ms"] = load.writeP99Ms;
  state.counters["read_p99_ms"] = load.readP99Ms;
  state.counters["errors"] = load.errors;
  state.counters["lost_writes"] = lost;
  state.counters["wal_max_mb"] = walMaxMb;
  state.counters["wal_mb"] = FileMb(service.DatabaseFile().string() + "-wal");
  state.counters["db_mb"] = FileMb(service.DatabaseFile());
}

void ServiceUnderLoad(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const int clients = static_cast<int>(state.range(0));
  const bool keepAlive = state.range(1) != 0;
  const GameService service({"--address-sign-ins", "0", "--address-accounts", "0"});
  const NoOpServer noOp;
  std::atomic<int> devices = 0;
  const auto signIn = GuestSignIn(service, devices);
  const auto noOpSignIn = [&] {
    const httplib::Params form = {{"grant_type", "external"}, {"external_token", "x"}};
    const auto reply = httplib::Client(noOp.Url()).Post("/connect/token", form);
    return reply ? std::string("token") : std::string();
  };

  Load load, baseline;
  int lost = 0;
  double walMaxMb = 0;
  for (auto _ : state) {
    std::vector<Client> players;
    {
      const LogWatch watch(service.DatabaseFile());
      load = Drive(service.Url(), clients, keepAlive, signIn, players);
      walMaxMb = watch.MaxMb();
    }
    lost = LostWrites(service, players);
    std::vector<Client> noOpPlayers;
    baseline = Drive(noOp.Url(), clients, keepAlive, noOpSignIn, noOpPlayers);
  }
  Report(state, service, load, lost, walMaxMb);
  state.counters["noop_req/s"] = baseline.perSecond;
  state.counters["noop_p99_ms"] = baseline.p99Ms;
  state.counters["ratio"] = load.perSecond / baseline.perSecond;
}
BENCHMARK(ServiceUnderLoad)
    ->ArgNames({"clients", "keepAlive"})
    ->Args({8, 0})
    ->Args({32, 0})
    ->Args({128, 0})
    ->Args({32, 1})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// 32 players kept alive, each writing a 2 KB record with every number, for TROVIX_LOAD_SECONDS (20) seconds:
// the log of the database and the database after it, and how the players were answered.
void SustainedLoad(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const char* seconds = std::getenv("TROVIX_LOAD_SECONDS");
  const auto runTime = std::chrono::seconds(seconds ? std::max(1, std::atoi(seconds)) : 20);
  const GameService service({"--address-sign-ins", "0", "--address-accounts", "0"});
  std::atomic<int> devices = 0;
  Load load;
  int lost = 0;
  double walMaxMb = 0;
  for (auto _ : state) {
    std::vector<Client> players;
    const LogWatch watch(service.DatabaseFile());
    load = Drive(service.Url(), 32, true, GuestSignIn(service, devices), players, runTime,
                 std::numeric_limits<int>::max(), std::string(2'000, 'p'));
    walMaxMb = watch.MaxMb();
    lost = LostWrites(service, players);
  }
  Report(state, service, load, lost, walMaxMb);
  state.counters["seconds"] = static_cast<double>(runTime.count());
}
BENCHMARK(SustainedLoad)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The slowest of a player's requests while 100 connections drip one header line every 100 ms.
void AnsweredBesideSlowConnections(benchmark::State& state) {
  engine::Log::SetConsoleEnabled(false);
  const GameService service;
  const auto player = service.SignInGuest("player");
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 100; ++i) {
    slow.push_back(std::make_unique<RawConnection>(service.Port()));
    slow.back()->Send("GET /data HTTP/1.1\r\n");
  }
  std::atomic<bool> dripping = true;
  std::jthread drip([&] {
    while (dripping) {
      for (auto& connection : slow) connection->Send("X-Drip: 1\r\n");
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
  });
  double slowest = 0;
  int errors = 0;
  for (auto _ : state) {
    for (int i = 0; i < 50; ++i) {
      const auto start = Clock::now();
      try {
        service.Data("GET", player.token);
      } catch (const std::exception&) {
        ++errors;
      }
      slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  dripping = false;
  state.counters["slowest_ms"] = slowest;
  state.counters["errors"] = errors;
}
BENCHMARK(AnsweredBesideSlowConnections)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
