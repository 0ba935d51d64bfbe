// Admitting a signed request's id while the service keeps 100 to 100,000 ids of the last ten minutes, as one
// connection of the service does it (a transaction of its own). Target: the time stays flat as the ids grow.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>

#include "server/database.h"
#include "server/seen_requests.h"
#include "support/headless_engine.h"

namespace {

using server::Database;
using server::SeenRequests;

struct Kept {
  testing_support::TempDir dir;
  std::unique_ptr<Database> database = std::make_unique<Database>(dir.Path() / "service.db");
  SeenRequests seen{*database};
  int64_t now = std::time(nullptr);

  // `count` ids, admitted over the last nine minutes.
  explicit Kept(int64_t count) {
    server::Transaction fill(*database);
    for (int64_t i = 0; i < count; ++i)
      fill.Run("INSERT INTO seen_requests VALUES (?, ?)", {"kept" + std::to_string(i), now - 540 + i * 540 / count});
    fill.Commit();
  }
};

void BM_AdmitAmongKeptIds(benchmark::State& state) {
  Kept kept(state.range(0));
  int64_t next = 0;
  for (auto _ : state)
    if (!kept.seen.Admit("new" + std::to_string(next++), kept.now)) state.SkipWithError("a new id was refused");
  state.counters["kept"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_AdmitAmongKeptIds)->Arg(100)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// A minute later, when expired ids go at each admission.
void BM_AdmitWhileOldIdsExpire(benchmark::State& state) {
  Kept kept(state.range(0));
  int64_t next = 0;
  for (auto _ : state)
    if (!kept.seen.Admit("new" + std::to_string(next++), kept.now + 120)) state.SkipWithError("a new id was refused");
}
BENCHMARK(BM_AdmitWhileOldIdsExpire)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

// A replay among 100,000 ids.
void BM_RefuseAReplay(benchmark::State& state) {
  Kept kept(state.range(0));
  for (auto _ : state)
    if (kept.seen.Admit("kept" + std::to_string(state.range(0) / 2), kept.now)) state.SkipWithError("admitted");
}
BENCHMARK(BM_RefuseAReplay)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
