#pragma once
// The engine: owns the scenes, steps every live component once per frame, runs the routines,
// destroys objects at the end of the frame and holds the platform services.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend.h"
#include "engine/device.h"
#include "engine/early_log.h"
#include "engine/folders.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/routine.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/services.h"
#include "engine/time.h"

namespace engine {

class KeyValueStore;

struct EngineConfig {
  Folders folders;
  uint32_t randomSeed = 0;  // 0: seeded from the device
};

class Engine {
 public:
  Engine(std::unique_ptr<Backend> backend, EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine alive in this process; exactly one may exist at a time.
  static Engine& Current();
  static Engine* CurrentOrNull();

  Backend& GetBackend() { return *backend_; }

  // Frames. Step advances real and frame time by dt; RunFrame reads the backend's clock.
  void Step(double dt);
  void RunFrame();
  // Runs frames until quit, or until maxFrames have run (0: no limit). Returns frames run.
  long long Run(long long maxFrames);
  void Quit() { quitRequested_ = true; }

  // Time.
  const FrameTime& Time() const { return time_; }
  // What network time-outs and retry delays count; see Backend::WallSeconds.
  double WallSeconds() const;
  void SetTimeScale(double scale) { time_.timeScale = scale < 0 ? 0 : scale; }
  DeviceClock& Clock() { return *clock_; }
  void SetDeviceClock(std::shared_ptr<DeviceClock> clock) { clock_ = std::move(clock); }
  Random& SharedRandom() { return random_; }
  // What the shared source started from; separate streams derive their seeds from it.
  uint32_t RandomSeed() const { return randomSeed_; }

  Input& GetInput() { return input_; }

  // Objects. A new object without a parent is a root of the active scene.
  SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
  // At the end of the frame.
  void Destroy(SceneObject* object);
  void Destroy(Component* component);
  // At once: callbacks run, handles read null; the memory goes at the end of the frame.
  void DestroyImmediate(SceneObject* object);
  void DestroyImmediate(Component* component);
  // Moves a root object into the persistent scene, which no scene change unloads.
  void MakePersistent(SceneObject* object);
  Scene& ActiveScene() { return *active_; }
  Scene& PersistentScene() { return *persistent_; }
  // Searches the active scene, then the persistent one.
  SceneObject* Find(std::string_view path) const;

  // Named scenes: a builder fills a new scene; loading replaces the active one at the end of the frame.
  void RegisterScene(const std::string& name, std::function<void(Scene&)> builder);
  // An additive load builds the scene's objects at once, beside those of the active scene.
  bool LoadScene(const std::string& name, bool additive = false);

  // Routines without an owner component (they end only with the engine or when stopped).
  RoutineHandle StartRoutine(Routine routine, Component* owner = nullptr);
  void StopRoutine(const RoutineHandle& handle);
  void StopRoutines(Component* owner);
  std::size_t RunningRoutines() const;

  // Application events, sent to every live component.
  void SendAppPause(bool paused);
  void SendAppFocus(bool focused);
  void SendAppQuit();

  // Services.
  ServiceRegistry& Services() { return services_; }
  const Folders& GetFolders() const { return folders_; }
  KeyValueStore& Store();
  // The warnings and errors of this run that came before its log file.
  EarlyLog& Early() { return earlyLog_; }
  Device& GetDevice() { return device_; }

  // Called by scene objects and components.
  void Register(Component* c);
  void OnActiveChanged(SceneObject& object);
  void UpdateActivation(Component& c);

 private:
  void Frame(double dt, double realNow);
  void StartPending();
  void ForEachLive(void (Component::*method)());
  void AdvanceRoutines(bool endOfFrame);
  bool WaitSatisfied(const RoutineState& s, bool endOfFrame) const;
  void Resume(RoutineState& s);
  void FlushDestroyed();
  void EmptyGraveyard();
  void DestroyNow(SceneObject* object);
  void DestroyNow(Component* component);
  void TearDown(SceneObject& object);
  void TearDown(Component& component);
  void Unregister(Component& c);
  void CompactRegistry();
  void SwapScene();

  EarlyLog earlyLog_;  // first, to hold what the others report
  std::unique_ptr<Backend> backend_;
  Folders folders_;
  FrameTime time_;
  FrameClock routineClock_;
  std::shared_ptr<DeviceClock> clock_;
  uint32_t randomSeed_ = 0;
  Random random_;
  Input input_;
  Device device_;
  std::unique_ptr<KeyValueStore> store_;
  ServiceRegistry services_;

  std::unique_ptr<Scene> persistent_;
  std::unique_ptr<Scene> active_;
  std::map<std::string, std::function<void(Scene&)>> sceneBuilders_;
  std::string pendingScene_;

  std::vector<Component*> registry_;  // live components in creation order; null slots are compacted
  bool registryHoles_ = false;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::vector<Handle<SceneObject>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  std::vector<std::unique_ptr<SceneObject>> graveyardObjects_;
  std::vector<std::unique_ptr<Component>> graveyardComponents_;
  double fixedAccumulator_ = 0;
  double lastRealNow_ = 0;
  bool quitRequested_ = false;
  bool tearingDown_ = false;
};

}  // namespace engine
