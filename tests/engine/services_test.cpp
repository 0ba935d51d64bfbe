/*
 * Checks the services that live alongside a headless engine: how they are created, ticked,
 * replaced and dropped, how settings are looked up, how templates are built, and what is stored on
 * disk. Tests that need a running game own a HeadlessEngine, while the device, folder and file
 * tests work directly on temporary directories.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/files.h"
#include "engine/resources.h"
#include "engine/settings.h"
#include "support/headless_engine.h"

namespace engine {
namespace {

// Adds its stride once per frame, so the total shows both how many frames were ticked and which
// class did the ticking.
struct Counter : FrameListener {
  void AfterFrame() override { frames += Stride(); }
  virtual int Stride() const { return 1; }
  int frames = 0;
};
struct FastCounter : Counter {
  int Stride() const override { return 10; }
};

TEST(Services, AreTickedReplacedAndEndWithTheEngine) {
  testing_support::HeadlessEngine game;
  Service<Counter>();
  game.Frames(2);
  EXPECT_EQ(Service<Counter>().frames, 2);
  // The replacement starts from zero, so two frames at a stride of 10 give 20.
  Provide<Counter>(std::make_unique<FastCounter>());
  game.Frames(2);
  EXPECT_EQ(Service<Counter>().frames, 20);
  game.Restart();
  // FindService only looks, whereas Service would create a new Counter here and hide that the old
  // one is gone.
  EXPECT_EQ(FindService<Counter>(), nullptr);
}

TEST(Settings, TheEnvironmentBeatsTheFileAndABrokenValueIsSkipped) {
  testing_support::HeadlessEngine game;
  // "Bad" holds a number where a string is wanted. It yields the fallback, and the other keys of
  // the same file must still be readable.
  files::Write(game->GetFolders().persistentData / "settings.json", R"({"TestUrl":"file","TestKey":"k","Bad":1})");
  ::setenv("TROVIX_TEST_URL", "environment", 1);
  const Settings& settings = Service<Settings>();
  // The variable's name is the key in upper case, split into words by underscores, behind a
  // prefix. It is removed at the end because the environment is shared by the whole process.
  EXPECT_EQ(settings.Get("TestUrl"), "environment");
  EXPECT_EQ(settings.Get("TestKey"), "k");
  EXPECT_EQ(settings.Get("Bad", "fallback"), "fallback");
  ::unsetenv("TROVIX_TEST_URL");
}

TEST(Templates, ComponentsAreActivatedOnceTheWholeTreeStands) {
  struct Finder : Component {
    void OnActivated() override { found = Object().Find("late") != nullptr; }
    bool found = false;
  };
  testing_support::HeadlessEngine game;
  Resources& resources = Service<Resources>();
  resources.RegisterTemplate("Prefabs/Thing", [](SceneObject& root) {
    // The component is added before the child it looks for, so activating it right inside
    // AddComponent would leave found false.
    root.AddComponent<Finder>();
    root.AddChild("late");
  });
  const SceneObject* thing = resources.Instantiate("Prefabs/Thing");
  EXPECT_EQ(thing->Name(), "Thing");
  EXPECT_TRUE(thing->GetComponent<Finder>()->found);
  EXPECT_EQ(resources.Instantiate("Prefabs/Missing"), nullptr);
}

TEST(Device, TheIdIsStablePerDataFolder) {
  testing_support::TempDir one, other;
  const std::string id = Device(one.Path()).UniqueId();
  EXPECT_EQ(id.size(), 32u);
  // A second Device object has to get the id from the folder, as it shares nothing else with the
  // first.
  EXPECT_EQ(Device(one.Path()).UniqueId(), id);
  EXPECT_NE(Device(other.Path()).UniqueId(), id);
}

TEST(Device, ADamagedIdIsKeptAsideAndTheNewOneIsPrivate) {
  using std::filesystem::perms;
  testing_support::TempDir dir;
  files::Write(dir.Path() / "device-id", "0123?");
  // The stored text is not a valid id, so a new one takes its place and the old content moves to a
  // second file.
  const std::string id = Device(dir.Path()).UniqueId();
  EXPECT_EQ(files::Read(dir.Path() / "device-id"), id);
  EXPECT_EQ(files::Read(dir.Path() / "device-id.damaged"), "0123?");
  EXPECT_EQ(std::filesystem::status(dir.Path() / "device-id").permissions(), perms::owner_read | perms::owner_write);
}

TEST(Folders, OnlyThoseMadeHereAreClosedToOthers) {
  using std::filesystem::perms;
  testing_support::TempDir shared;
  // Opened to everyone first, so that any tightening of the existing folder by Create would show.
  std::filesystem::permissions(shared.Path(), perms::all);
  const Folders folders = Folders::Under(shared.Path(), {});
  ASSERT_TRUE(folders.Create());
  EXPECT_EQ(std::filesystem::status(shared.Path()).permissions(), perms::all);
  EXPECT_EQ(std::filesystem::status(folders.temporary).permissions(), perms::owner_all);
}

TEST(Files, AFailedReadIsNotAnEmptyFile) {
  testing_support::TempDir dir;
  files::Write(dir.Path() / "empty", "");
  EXPECT_EQ(files::Read(dir.Path() / "empty"), "");
  // Reading a directory fails, which must give nullopt and not an empty string.
  EXPECT_EQ(files::Read(dir.Path()), std::nullopt);
}

}  // namespace
}  // namespace engine
