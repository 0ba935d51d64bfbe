// Where the "cannot save" strip stands: on a full disk a player at level 120 sees the strip on top of the home, a
// level and a dialog over it, and it covers none of their counters, controls or texts, in windows of a phone's
// shapes and of a wider one. With TROVIX_SHOTS_DIR set, each picture is kept there as "<window>_<screen>.png".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/bag.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/headless_backend.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "shell/language/language_manager.h"
#include "shell/ui/layer_manager.h"
#include "shell/ui/pop_dialog_manager.h"
#include "shell/ui/save_failure_notice.h"
#include "shell/widgets/m_button.h"
#include "support/full_disk.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/screen_shots.h"
#include "support/ui_layers.h"

namespace {

using engine::SceneObject;
using testing_support::FindNode;

struct Window {
  const char* name;
  int width, height;
};
// GoogleTest finds this by argument-dependent lookup and prints the window's name in failures;
// otherwise it would dump the struct's bytes.
void PrintTo(const Window& window, std::ostream* os) { *os << window.name; }

const Window kWindows[] = {{"720x1280", 720, 1280}, {"1080x2340", 1080, 2340}, {"960x1280", 960, 1280}};

bool Meets(const engine::Rect& a, const engine::Rect& b) { return !a.Intersection(b).Empty(); }

// A node can be active itself and still be hidden by a parent, so the whole chain up to the root
// has to be active and not about to be destroyed.
bool Shown(const SceneObject& node) {
  for (const SceneObject* at = &node; at; at = at->Parent())
    if (!at->ActiveSelf() || at->PendingDestroy()) return false;
  return true;
}

// What a player reads or presses: controls, and texts that say something.
bool Matters(const SceneObject& node) {
  // Controls count even without a text. A text counts only if it is not empty and its alpha is
  // above 0.05, so labels faded out do not count as covered.
  if (node.GetComponent<shell::MButton>() || node.GetComponent<engine::Selectable>()) return true;
  const auto* text = node.GetComponent<engine::Text>();
  return text && !text->GetText().empty() && text->GetColor().a > 0.05f;
}

// Walks the tree depth first and notes the path and screen bounds of what matters. A hidden node
// ends the walk for its whole subtree, and the strip is left out because its own text would
// otherwise count as covered by it.
void Collect(const SceneObject& node, const SceneObject& strip, const std::string& path,
             std::vector<std::pair<std::string, engine::Rect>>& found) {
  if (&node == &strip || !node.ActiveSelf() || node.PendingDestroy()) return;
  const std::string here = path + "/" + node.Name();
  if (node.Rect() && Matters(node)) found.emplace_back(here, node.Rect()->ScreenBounds());
  for (const auto& child : node.Children()) Collect(*child, strip, here, found);
}

// The counters, controls and texts of the screens that the strip's band or sides lie on.
std::vector<std::string> UnderTheStrip() {
  const SceneObject* strip = FindNode("SaveFailureNotice");
  // A missing strip gives an entry of its own: an empty list means that nothing is covered, and
  // the tests would pass without a strip on the screen.
  if (!strip || !Shown(*strip)) return {"no strip"};
  std::vector<std::pair<std::string, engine::Rect>> found;
  for (engine::Scene* scene : {&engine::Engine::Current().ActiveScene(), &engine::Engine::Current().PersistentScene()})
    for (const auto& root : scene->Roots()) Collect(*root, *strip, "", found);
  std::vector<std::string> under;
  // Each part is measured on its own, so a control between the sides and clear of the band is not
  // reported. One that meets two parts is listed twice.
  for (const char* part : {"Band", "Left", "Right"}) {
    const engine::Rect place = strip->Find(part)->Rect()->ScreenBounds();
    for (const auto& [path, rect] : found)
      if (Meets(rect, place)) under.push_back(std::string(part) + " on " + path);
  }
  return under;
}

class SaveStripPlace : public testing::TestWithParam<Window> {
 protected:
  // Starts the game once with room on the disk so that a save exists, shuts the engine down, fills
  // the disk and starts again. The strip is thus up because of a start on a full disk, with the
  // home screen cleared of pop-ups.
  void SetUp() override {
    const Window window = GetParam();
    shots = std::make_unique<testing_support::ScreenShots>(
        engine::WindowConfig{.width = window.width, .height = window.height});
    // The window is captured by value because the game keeps this callback and runs it again at
    // the restart. 119 levels passed make 120 the next one.
    game = std::make_unique<testing_support::RunningGame>(testing_support::GameOptions{
        .passedLevel = 119, .prepare = [window] {
          dynamic_cast<engine::HeadlessBackend&>(engine::Engine::Current().GetBackend())
              .SetWindowSize(window.width, window.height);
        }});
    data::DB::Bag().SetProp(data::ToString(data::PropID::Money), 1000);
    // The engine has to be gone before the save's files are touched, as a running one would still
    // be using them.
    game->engine.reset();
    engine::files::Write(game->dataDir / "store.db-shm", "abc");
    disk.Fill("store.db");
    game->Restart();
    shell::PopDialogManager::Clear();
    // Pop-ups can follow one another, so each pass closes the one on top, by its cross or else by
    // its worded button, and waits 0.6 s for the next. Ten passes at most keep a dialog that will
    // not close from hanging the test.
    for (int i = 0; i < 10 && !testing_support::ContentOn(shell::LayerEnum::Popup).empty(); ++i) {
      const std::string open = testing_support::ContentOn(shell::LayerEnum::Popup);
      if (!testing_support::Click(open + "/Root/Close")) testing_support::Click(open + "/Root/CloseWord");
      game->Seconds(0.6);
    }
    game->Seconds(1);
  }

  void Shoot(const std::string& screen) { shots->Take(std::string(GetParam().name) + "_" + screen); }

  // Members are destroyed in reverse order, so the game ends first, then the pictures, and the
  // full disk is released last.
  testing_support::FullDisk disk;
  std::unique_ptr<testing_support::ScreenShots> shots;
  std::unique_ptr<testing_support::RunningGame> game;
};

TEST_P(SaveStripPlace, CoversNothingOnTheHomeALevelAndADialog) {
  ASSERT_TRUE(shell::SaveFailureNotice::Instance().Showing());
  EXPECT_EQ(UnderTheStrip(), std::vector<std::string>{}) << "home";
  Shoot("home");
  // The window takes the other shapes while the strip shows.
  auto& backend = dynamic_cast<engine::HeadlessBackend&>(engine::Engine::Current().GetBackend());
  // Two frames let the layout follow each new size. The tested window is among these shapes too,
  // and it is restored after the loop for the pictures that follow.
  for (const Window& other : kWindows) {
    backend.SetWindowSize(other.width, other.height);
    game->Frames(2);
    EXPECT_EQ(UnderTheStrip(), std::vector<std::string>{}) << "home, resized to " << other.name;
  }
  backend.SetWindowSize(GetParam().width, GetParam().height);
  game->Frames(2);

  ASSERT_TRUE(testing_support::Click("LevelButton"));
  game->AwaitPlay();
  game->Seconds(1);
  EXPECT_EQ(UnderTheStrip(), std::vector<std::string>{}) << "level";
  Shoot("level");

  // Closes a dialog that may lie over the level. The results are not checked because either button
  // may be absent.
  testing_support::Click("Root/Ok");
  testing_support::Click("Root/Close");
  game->Seconds(1);
  EXPECT_EQ(UnderTheStrip(), std::vector<std::string>{}) << "level";
  Shoot("level_played");
  ASSERT_TRUE(testing_support::Click("Top/Stop"));
  game->Seconds(1);
  EXPECT_EQ(UnderTheStrip(), std::vector<std::string>{}) << "pause";
  Shoot("pause");
  // The language changes while the dialog is open, so texts of other lengths have to fit beside
  // the strip without a fresh start.
  shell::LanguageManager::Instance().SetLanguage("Spanish");
  game->Seconds(1.5);
  EXPECT_EQ(UnderTheStrip(), std::vector<std::string>{}) << "pause, in Spanish";
  Shoot("pause_spanish");

  // Once the disk has room the strip goes and the screens are whole again.
  const engine::Rect paused = FindNode("PauseDialog/Root/Resume")->Rect()->ScreenBounds();
  disk.Free();
  game->Seconds(1.5);
  ASSERT_FALSE(shell::SaveFailureNotice::Instance().Showing());
  // While the strip shows, the screens below it are scaled down; 1 is the full size, and the
  // Resume button must be wider and reach further than it did when measured above.
  EXPECT_EQ(shell::LayerManager::Instance().BelowBandScale(), 1);
  const engine::Rect whole = FindNode("PauseDialog/Root/Resume")->Rect()->ScreenBounds();
  EXPECT_GT(whole.width, paused.width);
  EXPECT_GT(whole.YMax(), paused.YMax());
  Shoot("pause_saved_again");
}

// Names the cases by window, such as W720x1280, in place of the indexes GoogleTest would use.
INSTANTIATE_TEST_SUITE_P(Windows, SaveStripPlace, testing::ValuesIn(kWindows),
                         [](const testing::TestParamInfo<Window>& info) { return "W" + std::string(info.param.name); });

}  // namespace
