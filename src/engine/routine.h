#pragma once
// Resumable routines: C++20 coroutines that the engine advances once per frame.
//
//   Routine Blink() {
//     co_await NextFrame{};          // one frame
//     co_await Seconds{0.5};         // scaled frame time
//     co_await RealSeconds{1.0};     // real time since start-up
//     co_await WallSeconds{10.0};    // the device's wall clock (Backend::WallSeconds)
//     co_await EndOfFrame{};         // after this frame has rendered
//     co_await Child();              // a nested routine, waited on
//     co_await op;                   // an AsyncOperation
//   }
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;
struct RoutineState;

// The scheduler's view of time, read when a wait starts.
struct FrameClock {
  long long frame = 0;
  double scaledTime = 0;
  double realTime = 0;
  bool inEndOfFrame = false;
  double wallTime = 0;
};

struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
  double value;
};
struct RealSeconds {
  double value;
};
struct WallSeconds {
  double value;
};
struct WaitUntil {
  std::function<bool()> predicate;
};

// Anything that completes later (loads, downloads); a routine can wait on it.
class AsyncOperation {
 public:
  virtual ~AsyncOperation() = default;
  virtual bool IsDone() const = 0;
  virtual float Progress() const { return IsDone() ? 1.f : 0.f; }
};

// What the innermost coroutine of a routine waits for.
struct RoutineWait {
  enum class Kind { None, Frame, EndOfFrame, ScaledTime, RealTime, WallTime, Predicate, Operation, Routine };
  Kind kind = Kind::None;
  long long frame = 0;
  double until = 0;
  std::function<bool()> predicate;
  std::shared_ptr<AsyncOperation> operation;
  std::shared_ptr<RoutineState> routine;
};

class Routine {
 public:
  struct promise_type;
  using HandleType = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(HandleType h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    RoutineState* state = nullptr;
    std::coroutine_handle<> parent;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(HandleType::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };

  // Awaiter for a simple wait: records it in the routine's state and suspends.
  struct WaitAwaiter {
    RoutineWait wait;
    bool await_ready() noexcept { return false; }
    void await_suspend(HandleType h);
    void await_resume() noexcept {}
  };

  // Awaiter for a nested routine: runs the child at once, resumes the parent when it ends.
  struct ChildAwaiter {
    HandleType child;
    bool await_ready() noexcept { return !child || child.done(); }
    std::coroutine_handle<> await_suspend(HandleType parent);
    void await_resume();
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = std::exchange(o.handle_, {});
    }
    return *this;
  }
  ~Routine() { Reset(); }

  ChildAwaiter operator co_await() && { return ChildAwaiter{handle_}; }
  bool Valid() const { return static_cast<bool>(handle_); }
  HandleType Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(HandleType h) : handle_(h) {}
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  HandleType handle_;
};

// The routine-specific waits, as awaitables inside a Routine body.
Routine::WaitAwaiter operator co_await(NextFrame);
Routine::WaitAwaiter operator co_await(EndOfFrame);
Routine::WaitAwaiter operator co_await(Seconds);
Routine::WaitAwaiter operator co_await(RealSeconds);
Routine::WaitAwaiter operator co_await(WallSeconds);
Routine::WaitAwaiter operator co_await(WaitUntil);
Routine::WaitAwaiter operator co_await(std::shared_ptr<AsyncOperation>);

// Another, separately started routine; the waiter resumes when it has finished or stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
  bool Running() const;
  const std::shared_ptr<RoutineState>& State() const { return state_; }
  explicit operator bool() const { return static_cast<bool>(state_); }
  bool operator==(const RoutineHandle& o) const { return state_ == o.state_; }

 private:
  std::shared_ptr<RoutineState> state_;
};
Routine::WaitAwaiter operator co_await(const RoutineHandle&);

// The running state of one started routine.
struct RoutineState {
  Routine::HandleType root;
  std::coroutine_handle<> current;  // innermost coroutine, the one that waits
  RoutineWait wait;
  Component* owner = nullptr;
  const FrameClock* clock = nullptr;
  bool finished = false;
  bool stopped = false;
  bool running = false;
  std::exception_ptr error;

  ~RoutineState();
  void DestroyFrames();
};

}  // namespace engine
