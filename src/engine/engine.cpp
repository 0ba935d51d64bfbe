/*
 * Runs the frame loop and owns the life of objects and components. A frame sets the clocks, takes
 * input, starts new components, runs the fixed, normal and late handlers with routines between
 * them, renders, and then does the deferred work: destruction, a scene change, freeing memory and
 * closing gaps in the registry. Destruction has two stages: TearDown calls the handlers and marks
 * things dead, and the graveyard keeps their memory until EmptyGraveyard. Handlers may create,
 * destroy or deactivate objects while a loop runs, so loops go by index, over lists taken out
 * beforehand or through handles.
 */
#include "engine/engine.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/guarded.h"
#include "engine/headless_backend.h"
#include "engine/kv_store.h"
#include "engine/log.h"

namespace engine {
namespace {

Engine* g_current = nullptr;

// A component that throws loses that call; the frame, or the teardown, goes on.
template <class... Args>
void Call(Component& c, void (Component::*method)(Args...), Args... args) {
  if (!Guarded("component", [&] { (c.*method)(args...); }))
    Log::Error("the failing component is on " + c.Object().Path());
}

template <class... Args>
void CallEach(const std::vector<Component*>& registry, void (Component::*method)(Args...), Args... args) {
  // Components registered during the pass lie beyond n and miss this call. Disabled and inactive
  // ones get it too, as the test is for a destroyed one alone.
  for (std::size_t i = 0, n = registry.size(); i < n; ++i)
    if (Component* c = registry[i]; c && !c->Destroyed()) Call(*c, method, args...);
}

}  // namespace

Engine::Engine(std::unique_ptr<Backend> backend, EngineConfig config)
    : backend_(std::move(backend)),
      folders_(std::move(config.folders)),
      clock_(std::make_shared<SystemDeviceClock>()),
      device_(folders_.persistentData),
      persistent_(std::make_unique<Scene>(*this, "Persistent")),
      active_(std::make_unique<Scene>(*this, "Main")) {
  assert(!g_current && "one engine at a time");
  g_current = this;
  if (!folders_.persistentData.empty() && !folders_.Create())
    Log::Error("cannot create the data folder " + folders_.persistentData.string());
  randomSeed_ = config.randomSeed ? config.randomSeed : static_cast<uint32_t>(clock_->UtcMillis());
  random_.Seed(randomSeed_);
  lastRealNow_ = backend_->RealSeconds();
  routineClock_.realTime = time_.realtimeSinceStartup = lastRealNow_;
  routineClock_.wallTime = WallSeconds();
}

Engine::~Engine() {
  // Makes TearDown leave out OnDeactivated, so at the end a component gets OnDestroyed alone.
  tearingDown_ = true;
  // Objects go before the services they use. Either may make more of the other on its way out.
  do {
    for (auto* scene : {active_.get(), persistent_.get()})
      while (!scene->roots_.empty()) DestroyNow(scene->roots_.back().get());
    for (const auto& routine : std::exchange(routines_, {})) {
      routine->stopped = true;
      routine->DestroyFrames();
    }
    EmptyGraveyard();
    services_.Clear();
  } while (!active_->roots_.empty() || !persistent_->roots_.empty() || !graveyardObjects_.empty());
  store_.reset();
  g_current = nullptr;
}

Engine& Engine::Current() {
  assert(g_current);
  return *g_current;
}

Engine* Engine::CurrentOrNull() { return g_current; }

KeyValueStore& Engine::Store() {
  if (!store_) store_ = std::make_unique<KeyValueStore>(folders_.persistentData / "store.db");
  return *store_;
}

double Engine::WallSeconds() const { return backend_->WallSeconds(); }

// ---- frames -------------------------------------------------------------------------------

void Engine::Step(double dt) {
  if (auto* headless = dynamic_cast<HeadlessBackend*>(backend_.get())) headless->AdvanceRealTime(dt);
  Frame(dt, lastRealNow_ + dt);
}

void Engine::RunFrame() {
  const double now = backend_->RealSeconds();
  double dt = now - lastRealNow_;
  // A long stall (debugger, suspended window) counts as one short frame, as engines do.
  dt = std::clamp(dt, 0.0, 1.0 / 3.0);
  // After a stall of 5 s dt is 1/3, yet now is passed whole, so the lost time is not made up in
  // the next frames.
  Frame(dt, now);
}

long long Engine::Run(long long maxFrames) {
  long long frames = 0;
  while (!quitRequested_ && (maxFrames <= 0 || frames < maxFrames)) {
    const double start = backend_->RealSeconds();
    RunFrame();
    ++frames;
    if (!quitRequested_) backend_->WaitForNextFrame(start);
  }
  return frames;
}

void Engine::Frame(double dt, double realNow) {
  time_.unscaledDeltaTime = dt;
  time_.deltaTime = dt * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += dt;
  time_.realtimeSinceStartup = realNow;
  lastRealNow_ = realNow;
  ++time_.frameCount;
  routineClock_ = {time_.frameCount, time_.time, time_.realtimeSinceStartup, false, WallSeconds()};

  input_.BeginFrame();
  if (!backend_->PollEvents(*this)) quitRequested_ = true;

  services_.Notify(&FrameListener::BeforeFrame);
  StartPending();
  fixedAccumulator_ += time_.deltaTime;
  int fixedSteps = 0;
  // Spends the frame's time in equal steps and carries the rest: with a step of 0.02, a frame of
  // 0.05 makes two and leaves 0.01.
  while (fixedAccumulator_ >= time_.fixedDeltaTime && fixedSteps < 8) {
    fixedAccumulator_ -= time_.fixedDeltaTime;
    ++fixedSteps;
    ForEachLive(&Component::OnFixedFrame);
  }
  // Drops the backlog after eight steps, so a slow frame does not burden those after it.
  if (fixedSteps == 8) fixedAccumulator_ = 0;

  input_.Route();
  ForEachLive(&Component::OnFrame);
  AdvanceRoutines(false);
  services_.Notify(&FrameListener::AfterFrame);
  ForEachLive(&Component::OnLateFrame);

  services_.Notify(&FrameListener::BeforeRender);
  backend_->Render(*this);

  routineClock_.inEndOfFrame = true;
  AdvanceRoutines(true);
  routineClock_.inEndOfFrame = false;

  // The order matters: the scene swap fills the graveyard that is emptied next, and the registry
  // is closed up last, after the handlers that leave gaps in it.
  FlushDestroyed();
  if (!pendingScene_.empty()) SwapScene();
  EmptyGraveyard();
  CompactRegistry();
}

void Engine::EmptyGraveyard() {
  while (!graveyardObjects_.empty() || !graveyardComponents_.empty()) {
    // Taken out first, as TearDown and the destructors at the end of this block can bring in more;
    // the outer loop then goes round again. Components are freed before objects.
    const auto objects = std::exchange(graveyardObjects_, {});
    const auto components = std::exchange(graveyardComponents_, {});
    for (auto& o : objects) TearDown(*o);  // anything added to it after it was destroyed
  }
}

void Engine::StartPending() {
  for (std::size_t i = 0, n = registry_.size(); i < n; ++i) {
    Component* c = registry_[i];
    if (!c || c->started_ || !c->activeNotified_) continue;
    // Set before the call, so a component that throws in OnStarted is not started again.
    c->started_ = true;
    Call(*c, &Component::OnStarted);
  }
}

void Engine::ForEachLive(void (Component::*method)()) {
  for (std::size_t i = 0, n = registry_.size(); i < n; ++i) {
    Component* c = registry_[i];
    if (!c || !c->activeNotified_) continue;
    if (!c->started_) {  // activated during this frame: start before its first call
      c->started_ = true;
      Call(*c, &Component::OnStarted);
      // OnStarted may have destroyed the component, which empties its slot, or deactivated it.
      if (registry_[i] != c || !c->activeNotified_) continue;
    }
    Call(*c, method);
  }
}

// ---- objects ------------------------------------------------------------------------------

SceneObject* Engine::CreateObject(std::string name, SceneObject* parent) {
  auto owned = std::make_unique<SceneObject>(*this, std::move(name));
  SceneObject* raw = owned.get();
  if (parent) {
    owned->parent_ = parent;
    parent->children_.push_back(std::move(owned));
  } else {
    owned->scene_ = active_.get();
    active_->roots_.push_back(std::move(owned));
  }
  return raw;
}

void Engine::Destroy(SceneObject* object) {
  if (!object || object->destroyed_ || object->pendingDestroy_) return;
  // The object stays alive and in the tree until FlushDestroyed at the end of the frame; the flag
  // makes a second call do nothing.
  object->pendingDestroy_ = true;
  destroyObjects_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
  if (!component || component->destroyed_ || component->pendingDestroy_) return;
  component->pendingDestroy_ = true;
  destroyComponents_.emplace_back(component);
}

void Engine::DestroyImmediate(SceneObject* object) {
  if (object && !object->destroyed_) DestroyNow(object);
}

void Engine::DestroyImmediate(Component* component) {
  if (component && !component->destroyed_) DestroyNow(component);
}

void Engine::DestroyNow(SceneObject* object) {
  TearDown(*object);
  // The memory outlives this call, so a handler further up the stack can still return into its own
  // object.
  if (auto owned = object->DetachFromTree()) graveyardObjects_.push_back(std::move(owned));
}

void Engine::DestroyNow(Component* component) {
  TearDown(*component);
  auto& list = component->object_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == component; });
  if (it != list.end()) {
    graveyardComponents_.push_back(std::move(*it));
    list.erase(it);
  }
}

void Engine::TearDown(SceneObject& object) {
  // Walked even when the object was already torn down: handlers may have added to it.
  object.destroyed_ = true;
  // The size is read anew in each round, so what OnDestroyed adds is torn down as well.
  for (std::size_t i = 0; i < object.components_.size(); ++i) TearDown(*object.components_[i]);
  for (std::size_t i = 0; i < object.children_.size(); ++i) TearDown(*object.children_[i]);
  object.MarkDead();
}

void Engine::TearDown(Component& c) {
  if (c.destroyed_) return;
  // Set before the handlers, so a handler that destroys the component again ends at the test
  // above.
  c.destroyed_ = true;
  if (c.activeNotified_) {
    c.activeNotified_ = false;
    if (!tearingDown_) Call(c, &Component::OnDeactivated);
  }
  StopRoutines(&c);
  Call(c, &Component::OnDestroyed);
  Unregister(c);
  c.MarkDead();
}

void Engine::FlushDestroyed() {
  // Handlers may destroy more, which lands in the emptied lists and takes another round. If a
  // parent is listed before its child, it takes the child with it, and the child's handle then
  // gives null.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    auto components = std::move(destroyComponents_);
    auto objects = std::move(destroyObjects_);
    for (auto& h : components)
      if (Component* c = h.Get()) DestroyNow(c);
    for (auto& h : objects)
      if (SceneObject* o = h.Get()) DestroyNow(o);
  }
}

void Engine::MakePersistent(SceneObject* object) {
  if (!object || object->destroyed_) return;
  // A scene owns whole trees, so asking for a child moves its root and everything below.
  SceneObject* root = object;
  while (root->parent_) root = root->parent_;
  if (root->scene_ == persistent_.get()) return;
  if (auto owned = root->DetachFromTree()) {
    owned->scene_ = persistent_.get();
    persistent_->roots_.push_back(std::move(owned));
  }
}

SceneObject* Engine::Find(std::string_view path) const {
  if (SceneObject* o = active_->Find(path)) return o;
  return persistent_->Find(path);
}

void Engine::RegisterScene(const std::string& name, std::function<void(Scene&)> builder) {
  sceneBuilders_[name] = std::move(builder);
}

bool Engine::LoadScene(const std::string& name, bool additive) {
  if (!sceneBuilders_.count(name)) {
    Log::Error("scene '" + name + "' is not registered");
    return false;
  }
  // An additive scene is built at once; any other waits for the end of the frame, and a later
  // request in the same frame replaces it.
  if (additive)
    sceneBuilders_[name](*active_);
  else
    pendingScene_ = name;
  return true;
}

void Engine::SwapScene() {
  // Cleared before the builder runs, so a scene asked for by the builder is kept for the next
  // frame.
  const std::string name = std::exchange(pendingScene_, {});
  // The roots stay in the list until they are torn down, so one that a handler creates here is
  // reached by the same loop.
  for (std::size_t i = 0; i < active_->roots_.size(); ++i) TearDown(*active_->roots_[i]);
  for (auto& root : active_->roots_) {
    root->scene_ = nullptr;
    graveyardObjects_.push_back(std::move(root));
  }
  active_->roots_.clear();
  active_->name_ = name;
  sceneBuilders_[name](*active_);
}

// ---- activation and registry ------------------------------------------------------------

void Engine::Register(Component* c) {
  c->registryIndex_ = registry_.size();
  registry_.push_back(c);
}

void Engine::Unregister(Component& c) {
  if (c.registryIndex_ < registry_.size() && registry_[c.registryIndex_] == &c) {
    // Emptied rather than erased, so the indices of the other components and of a running loop
    // still hold.
    registry_[c.registryIndex_] = nullptr;
    registryHoles_ = true;
  }
}

void Engine::CompactRegistry() {
  if (!registryHoles_) return;
  std::erase(registry_, nullptr);
  for (std::size_t i = 0; i < registry_.size(); ++i) registry_[i]->registryIndex_ = i;
  registryHoles_ = false;
}

void Engine::UpdateActivation(Component& c) {
  const bool should = !c.destroyed_ && c.enabled_ && c.object_->ActiveInTree();
  if (should && !c.activeNotified_) {
    // Changed before the handler, which may itself switch the component and come back here.
    c.activeNotified_ = true;
    c.OnActivated();
  } else if (!should && c.activeNotified_) {
    c.activeNotified_ = false;
    c.OnDeactivated();
  }
  // Disabling a component leaves its routines running; they stop when its object is no longer
  // active in the tree.
  if (!c.object_->ActiveInTree()) StopRoutines(&c);
}

void Engine::OnActiveChanged(SceneObject& object) {
  // Collected before any handler runs, as handlers may change the tree; a component destroyed
  // meanwhile is skipped through its handle.
  std::vector<Handle<Component>> affected;
  auto collect = [&](auto& self, SceneObject& o) -> void {
    for (auto& c : o.components_) affected.emplace_back(c.get());
    for (auto& child : o.children_) self(self, *child);
  };
  collect(collect, object);
  for (auto& h : affected)
    if (Component* c = h.Get()) UpdateActivation(*c);
}

// ---- application events -------------------------------------------------------------------

void Engine::SendAppPause(bool paused) { CallEach(registry_, &Component::OnAppPaused, paused); }

void Engine::SendAppFocus(bool focused) { CallEach(registry_, &Component::OnAppFocus, focused); }

void Engine::SendAppQuit() { CallEach(registry_, &Component::OnAppQuit); }

}  // namespace engine
