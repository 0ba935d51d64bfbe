// The rename dialog in a window of 720 x 1280, as a player sees it: a name of two ideographic spaces is told why
// it cannot be, in both languages, before anything is charged. The pictures go to $TROVIX_SCREENSHOT_DIR when set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/install_game.h"
#include "data/db.h"
#include "data/records/bag.h"
#include "data/records/user.h"
#include "engine/sdl/png_file.h"
#include "engine/settings.h"
#include "online/rank/rank_name_dialog.h"
#include "shell/boot/boot_scenes.h"
#include "shell/boot/loading_manager.h"
#include "shell/language/language_manager.h"
#include "support/pointer_driver.h"
#include "support/windowed_engine.h"

namespace {

using testing_support::FindNode;
using testing_support::TextAt;

TEST(NameRefusalWindow, ANameOfWideSpacesIsToldWhyInBothLanguages) {
  testing_support::WindowedEngine world;
  const auto frames = [&](int count) {
    for (int i = 0; i < count; ++i) world->Step(1.0 / 60);
  };
  engine::Service<engine::Settings>().Set("ServiceUrl", "");
  app::InstallGame();
  data::DB::User().SetMaxPassedLevel(25);
  world->LoadScene(shell::kMainScene);
  // Loading may not have begun in the first frames, so at least 10 are run before IsLoading is
  // believed. The limit of 1200 frames is 20 seconds of game time.
  for (int i = 0; i < 1200 && (i < 10 || shell::LoadingManager::Instance().IsLoading()); ++i) frames(1);
  frames(120);
  // Taken before the first dialog and compared after the last, so a charge in either language
  // would show.
  const int gold = data::DB::Bag().GetProp(data::PropID::Money);
  const char* folder = std::getenv("TROVIX_SCREENSHOT_DIR");
  const std::filesystem::path pictures = folder ? std::filesystem::path(folder) : world.dir.Path();
  for (const char* language : {"English", "Spanish"}) {
    SCOPED_TRACE(language);
    shell::LanguageManager::Instance().SetLanguage(language);
    online::RankNameDialog::Show(nullptr, nullptr);
    frames(40);
    engine::SceneObject* node = FindNode("RankNameDialog");
    auto* dialog = node ? node->GetComponentInChildren<online::RankNameDialog>() : nullptr;
    ASSERT_TRUE(dialog);
    // Each ideographic space is three bytes in UTF-8, so this name is neither empty nor made of
    // ASCII spaces, and a check for those alone would let it pass. End_Value is called directly
    // with the same text, in place of a player ending the input.
    dialog->nameInputField->SetText("\u3000\u3000");
    dialog->End_Value("\u3000\u3000");
    frames(20);
    // The expected text is looked up in the language just set, so a message left in the other
    // language fails.
    EXPECT_EQ(TextAt("MsgTip"), shell::LanguageManager::Instance().Translate("Language3263"));
    EXPECT_EQ(dialog->user_name, "");
    EXPECT_TRUE(engine::SavePng(world.Capture(), (pictures / (std::string("rename-refused-") + language + ".png")).string()));
    dialog->OnCloseButtonClick();
    // Three seconds for the closed dialog to go, so that the next pass does not find it by name in
    // place of its own.
    frames(180);
  }
  EXPECT_EQ(data::DB::Bag().GetProp(data::PropID::Money), gold);
}

}  // namespace
