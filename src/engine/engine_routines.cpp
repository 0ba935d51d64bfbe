// The engine's scheduling of routines.
#include <algorithm>
#include <exception>
#include <utility>

#include "engine/engine.h"
#include "engine/guarded.h"
#include "engine/log.h"

namespace engine {

// Runs the routine up to its first wait before returning, so the handle may already refer to a
// finished one. An invalid routine or an inactive owner gives an empty handle.
RoutineHandle Engine::StartRoutine(Routine routine, Component* owner) {
  if (!routine.Valid()) return {};
  if (owner && !owner->IsActive()) {
    Log::Error("routine not started: its owner '" + owner->Object().Name() + "' is inactive");
    return {};
  }
  auto state = std::make_shared<RoutineState>();
  state->root = routine.Release();
  state->root.promise().state = state.get();
  state->current = state->root;
  state->owner = owner;
  state->clock = &routineClock_;
  // Listed before the first resume, so the routine counts as running while its own body executes;
  // the local pointer keeps the state alive if the list grows meanwhile.
  routines_.push_back(state);
  Resume(*state);
  return RoutineHandle(state);
}

// Only sets a flag; the frames are destroyed by a later AdvanceRoutines, so a routine may stop
// itself.
void Engine::StopRoutine(const RoutineHandle& handle) {
  if (auto& s = handle.State()) s->stopped = true;
}

// A null owner stops the routines that were started without one.
void Engine::StopRoutines(Component* owner) {
  for (auto& s : routines_)
    if (s->owner == owner) s->stopped = true;
}

std::size_t Engine::RunningRoutines() const {
  return std::count_if(routines_.begin(), routines_.end(), [](auto& s) { return !s->finished && !s->stopped; });
}

bool Engine::WaitSatisfied(const RoutineState& s, bool endOfFrame) const {
  using K = RoutineWait::Kind;
  const RoutineWait& w = s.wait;
  // End-of-frame waits end only in the end-of-frame pass, all others only in the normal pass. With
  // w.frame 8, frame 7 keeps waiting and frame 8 resumes.
  if (w.kind == K::EndOfFrame) return endOfFrame && time_.frameCount >= w.frame;
  if (endOfFrame) return false;
  switch (w.kind) {
    case K::None:
      return true;
    case K::Frame:
      return time_.frameCount >= w.frame;
    case K::ScaledTime:
      return time_.time >= w.until;
    case K::RealTime:
      return time_.realtimeSinceStartup >= w.until;
    case K::WallTime:
      return WallSeconds() >= w.until;
    case K::Predicate:
      return !w.predicate || w.predicate();
    case K::Operation:
      return !w.operation || w.operation->IsDone();
    case K::Routine:
      // A stopped inner routine also releases its waiter, which would otherwise wait forever.
      return !w.routine || w.routine->finished || w.routine->stopped;
    case K::EndOfFrame:
      break;
  }
  return false;
}

void Engine::Resume(RoutineState& s) {
  // Cleared first, because the body records its next wait while it runs.
  s.wait = {};
  s.running = true;
  s.current.resume();
  s.running = false;
  if (s.finished && s.error) {
    try {
      std::rethrow_exception(s.error);
    } catch (const std::exception& e) {
      Log::Write(LogType::Exception, std::string("routine failed: ") + e.what());
    } catch (...) {
      Log::Write(LogType::Exception, "routine failed");
    }
    s.error = nullptr;
  }
}

void Engine::AdvanceRoutines(bool endOfFrame) {
  // The count is taken once, so routines started during this pass are first examined in the next.
  for (std::size_t i = 0, n = routines_.size(); i < n; ++i) {
    auto s = routines_[i];
    if (s->finished || s->stopped || s->running) continue;
    bool due = false;
    // A predicate that throws stops its routine instead of failing again every frame.
    if (!Guarded("routine", [&] { due = WaitSatisfied(*s, endOfFrame); })) s->stopped = true;
    if (due && !s->stopped) Resume(*s);
  }
  std::vector<std::shared_ptr<RoutineState>> ended;  // freed last: what they hold may start or stop routines
  std::erase_if(routines_, [&](const auto& s) {
    if (s->running || !(s->finished || s->stopped)) return false;
    ended.push_back(s);
    return true;
  });
  for (const auto& s : ended) s->DestroyFrames();
}

}  // namespace engine
