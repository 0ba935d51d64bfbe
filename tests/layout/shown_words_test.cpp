/*
 * Judges texts with ShownWords twice over: first against two tables of a few words, then against
 * the real Spanish and English tables on the screens the sweep builds. The small tests share
 * SmallWords and pin down which strings pass, which reason the others get and which nodes are
 * reported. In the sweep a visitor hands each built root to Check, drops what kDataTexts allows
 * and gathers the rest. The gathered findings become failures only after the sweep has ended.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "layout/allowed_pairs.h"
#include "layout/player_at_limits.h"
#include "layout/screen_sweep.h"
#include "layout/service_rows.h"
#include "layout/shown_words.h"
#include "shell/kit/kit.h"
#include "support/canvas_test.h"

namespace layout {
namespace {

namespace kit = shell::kit;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

shell::LanguageTable Table(std::initializer_list<std::pair<const char*, const char*>> entries) {
  shell::LanguageTable table;
  for (const auto& [key, value] : entries) table[key].value = value;
  return table;
}

ShownWords SmallWords() {
  // "Ok" reads the same in both tables, so it must pass, while "Open" has an English entry alone,
  // which makes its words English without a Spanish counterpart.
  ShownWords words(Table({{"Level", "Nivel {0}"}, {"Free", "Gratis"}, {"Ok", "OK"}, {"Type", "Tipo"}}),
                   Table({{"Level", "Level {0}"}, {"Free", "Free"}, {"Ok", "OK"}, {"Type", "Type"},
                          {"Open", "Teams open at {0}"}}));
  words.AllowData("Maximiliana Wolfgang");
  return words;
}

TEST(ShownWordsJudge, TellsTheLanguagesTextsFromEnglishOnesAndLiterals) {
  const ShownWords words = SmallWords();
  struct Case {
    const char* shown;
    const char* reason;  // empty: of the language
  };
  // A whole line that equals or fits an English entry names that entry's key, as "Level 12" fits
  // "Level {0}". "Tipo: Open" fits no entry, so its words are looked up singly and in lower case.
  // Text with a line break is judged line by line: "Tipo" passes and "Free" gives the reason.
  const Case cases[] = {
      {"Gratis", ""},
      {"Nivel 12", ""},
      {"  OK ", ""},  // the same in both
      {"9.999.999", ""},
      {"x5", ""},
      {"Maximiliana Wolfgang", ""},
      {"Tipo\nNivel 3", ""},
      {"Free", "the English text of Free"},
      {"Level 12", "the English text of Level"},
      {"Tipo: Open", "\"open\" is an English word of no text of the language"},
      {"Version:1.0.0_1", "\"version\" is in no language file"},
      {"Tipo\nFree", "the English text of Free"},
  };
  for (const Case& c : cases) EXPECT_EQ(words.Judge(c.shown), c.reason) << c.shown;
}

class ShownWordsCheck : public testing_support::CanvasTest {};

TEST_F(ShownWordsCheck, FindsShownTextsAndZeroBadgesOnly) {
  engine::SceneObject* dialog = AddNode(canvas, {0, 0}, {720, 1280}, "Dialog");
  kit::Label(dialog, "Title", "Free", {0, 300, 400, 80});
  kit::Label(dialog, "Hidden", "Free", {0, 200, 400, 80})->Object().SetActive(false);
  kit::Label(dialog, "Price", "Gratis", {0, 100, 400, 80});
  kit::Badge(dialog, "Count", {200, 0, 56, 56})->SetText("0");
  kit::Badge(dialog, "Steps", {100, 0, 56, 56})->SetText("3");
  kit::Badge(dialog, "Gone", {0, 0, 56, 56})->SetText("0");
  testing_support::FindNode("Dialog/Gone")->SetActive(false);
  // Check expects a root that has been laid out, so frames must run between building the nodes and
  // checking them.
  game.Frames(2);
  std::vector<std::string> found;
  for (const WordFinding& f : SmallWords().Check(*dialog, "Fixtures/Dialog")) found.push_back(f.node + ": " + f.reason);
  // The order counts here: the badge is listed before the label although it was built later.
  // Hidden and Gone are inactive, Price is Spanish and Steps reads 3, so none of them appears.
  EXPECT_THAT(found, ElementsAre("Count: a count badge shows 0", "Title: the English text of Free"));
}

// Texts that are no words of the game, by the screen and the node that show them. Patterns as the allowed pairs
// of the layout check write them.
struct DataText {
  const char* templatePath;
  const char* node;
  const char* reason;
};
const DataText kDataTexts[] = {
    {"*", "*/Languages/Content/Cell/Value", "the language list names each language in its own words"},
    {"*SettingsDialog*", "Root/GM/Text", "the developer console's entry, which developer builds alone show"},
    {"Prefabs/NoticeDialog", "Root/Scroll/Content/Contens", "a notice, in the words of its writer"},
    {"*", "*/Name", "the names of players, teams and opponents, as they were chosen"},
};

// One row must match both the template and the node. A row with "*" as its template therefore
// excuses its node on any screen.
bool IsData(const WordFinding& finding) {
  return std::ranges::any_of(kDataTexts, [&](const DataText& data) {
    return Matches(data.templatePath, finding.templatePath) && Matches(data.node, finding.node);
  });
}

// Every screen and dialog a player meets, built in Spanish: what it shows went through the language.
TEST(ShownWords, EveryScreenInSpanishShowsTheLanguagesTexts) {
  // Filled at the first screen that is checked and kept for the others, so the tables are loaded
  // and their patterns built once.
  std::optional<ShownWords> words;
  std::map<std::string, WordFinding> found;  // once per screen, node and text
  const auto visit = [&](const engine::SceneObject& root, const std::string& path) {
    if (path.starts_with("Prefabs/GM/")) return;  // the developers' console, in their words
    if (!words) {
      words.emplace(*shell::LoadLanguageTable("Spanish"), *shell::LoadLanguageTable("English"));
      for (const char* data : {kLongestName, kLongestTeamName, kLongestTeamDescription, ServiceRows::kLongestChat})
        words->AllowData(data);
    }
    // The sweep may show one template several times; try_emplace keeps the first finding of a key,
    // so the same text on the same node fails once.
    for (WordFinding& f : words->Check(root, path))
      if (!IsData(f)) found.try_emplace(path + "|" + f.node + "|" + f.text, f);
  };
  const SweepResult result = SweepEveryScreen({720, 1280, "Spanish"}, visit);
  for (const std::string& problem : result.problems) ADD_FAILURE() << problem;
  // A sweep that checked no screen would also find no wrong text, so an empty result must fail by
  // itself.
  EXPECT_FALSE(result.checked.empty());
  for (const auto& [key, finding] : found) ADD_FAILURE() << finding.Describe();
}

}  // namespace
}  // namespace layout
