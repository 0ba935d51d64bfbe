/*
 * Passes control between nested coroutines and records what the innermost one waits for. A simple
 * wait is stored in the shared RoutineState and suspends the whole chain; a nested routine takes
 * over its parent's state and starts at once. When a coroutine ends, its parent resumes directly,
 * or, for the root, the state is marked finished.
 */
#include "engine/routine.h"

namespace engine {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(HandleType h) noexcept {
  auto& p = h.promise();
  if (p.parent) {
    if (p.state && p.state->stopped) return std::noop_coroutine();  // by this very child
    // Must precede the transfer, so that the state already names the parent when it runs again.
    if (p.state) p.state->current = p.parent;
    return p.parent;
  }
  if (p.state) {
    p.state->finished = true;
    // Only a root's error reaches the state; a child's stays in its promise for
    // ChildAwaiter::await_resume to rethrow.
    p.state->error = p.error;
  }
  return std::noop_coroutine();
}

void Routine::WaitAwaiter::await_suspend(HandleType h) {
  RoutineState* s = h.promise().state;
  if (!s) return;
  if (const FrameClock* c = s->clock) {
    switch (wait.kind) {
      case RoutineWait::Kind::Frame:
        wait.frame = c->frame + 1;
        break;
      case RoutineWait::Kind::EndOfFrame:
        // A wait begun during the end-of-frame phase aims at the next one, or a loop on EndOfFrame
        // would be due again at once. In frame 7 the target is 7 before that phase and 8 within
        // it.
        wait.frame = c->inEndOfFrame ? c->frame + 1 : c->frame;
        break;
      case RoutineWait::Kind::ScaledTime:
        // Until here the field holds a length: Seconds{0.5} begun at scaled time 12 becomes due at
        // 12.5.
        wait.until += c->scaledTime;
        break;
      case RoutineWait::Kind::RealTime:
        wait.until += c->realTime;
        break;
      case RoutineWait::Kind::WallTime:
        wait.until += c->wallTime;
        break;
      default:
        break;
    }
  }
  s->wait = std::move(wait);
  s->current = h;
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(HandleType parent) {
  auto& cp = child.promise();
  cp.state = parent.promise().state;
  cp.parent = parent;
  if (cp.state) {
    cp.state->current = child;
    // Drops the parent's last wait, which would otherwise still stand while the child runs.
    cp.state->wait = {};
  }
  return child;
}

void Routine::ChildAwaiter::await_resume() {
  // Rethrows inside the parent's body, at its co_await, where it can be caught. If it isn't, it
  // becomes the parent's own error and climbs one level further.
  if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

namespace {
Routine::WaitAwaiter Make(RoutineWait::Kind kind, double until = 0) {
  Routine::WaitAwaiter a;
  a.wait.kind = kind;
  a.wait.until = until;
  return a;
}
}  // namespace

// Relative times become absolute in WaitAwaiter::await_suspend.
Routine::WaitAwaiter operator co_await(NextFrame) { return Make(RoutineWait::Kind::Frame); }
Routine::WaitAwaiter operator co_await(EndOfFrame) { return Make(RoutineWait::Kind::EndOfFrame); }
Routine::WaitAwaiter operator co_await(Seconds s) { return Make(RoutineWait::Kind::ScaledTime, s.value); }
Routine::WaitAwaiter operator co_await(RealSeconds s) { return Make(RoutineWait::Kind::RealTime, s.value); }
Routine::WaitAwaiter operator co_await(WallSeconds s) { return Make(RoutineWait::Kind::WallTime, s.value); }
Routine::WaitAwaiter operator co_await(WaitUntil w) {
  auto a = Make(RoutineWait::Kind::Predicate);
  a.wait.predicate = std::move(w.predicate);
  return a;
}
Routine::WaitAwaiter operator co_await(std::shared_ptr<AsyncOperation> op) {
  auto a = Make(RoutineWait::Kind::Operation);
  a.wait.operation = std::move(op);
  return a;
}
Routine::WaitAwaiter operator co_await(const RoutineHandle& h) {
  auto a = Make(RoutineWait::Kind::Routine);
  a.wait.routine = h.State();
  return a;
}

bool RoutineHandle::Running() const { return state_ && !state_->finished && !state_->stopped; }

RoutineState::~RoutineState() { DestroyFrames(); }

void RoutineState::DestroyFrames() {
  // A nested routine awaited as a temporary lives in its parent's frame, so destroying the root
  // takes the children with it. `current` may point at one of them and is only cleared.
  if (root) root.destroy();
  root = {};
  current = {};
  wait = {};
}

}  // namespace engine
