/*
 * Runs the language manager over small tables packed by the test and checks which language is
 * picked, how entries are formatted and how components follow a change. A test that needs other
 * tables edits the files map before it calls Start, and touches the manager or a label only
 * afterwards. Faults in the tables are looked for in the captured log. The last test compares the
 * shipped tables with each other through the shell fixture.
 */
#include <cstdlib>
#include <regex>

#include "engine/resources.h"
#include "shell/language/language_components.h"
#include "shell/language/language_extend.h"
#include "shell_fixture.h"
#include "support/log_capture.h"
#include "support/packed_bundles.h"

namespace shell {
namespace {

struct LanguageTest : testing::Test {
  // A fresh run over these files, with this system language.
  void Start(const char* locale = "C") {
    setenv("LC_ALL", locale, 1);
    game.package.bundles["config/language"] = {files, {}};
    game.Start();
  }
  static engine::Resources& Resources() { return engine::Service<engine::Resources>(); }
  // The text and size are markers: a label still reading unset was not written to.
  engine::Text* Label() { return game.engine->CreateObject("Label")->AddComponent<engine::Text>("unset", 20); }

  std::map<std::string, std::string> files = {
      {"LanguageConfig.json", R"({"Default": {"name": "English"}, "b": {"name": "Spanish"}})"},
      {"English.json", R"({"Yes": {"value": "Yes"}, "Level": {"value": "Level {0}"}, "Logo": {"value": "en"}})"},
      {"Spanish.json", R"({"Yes": {"value": "Sí"}, "Level": {"value": "Nivel {0}"}, "Logo": {"value": "es"}})"},
  };
  // Declared before the engine, so it is built first and destroyed last and can hear what start
  // and shutdown log.
  testing_support::LogCapture log;
  testing_support::PackedBundles game;
};

TEST_F(LanguageTest, SelectionOrder) {
  const char* both = R"({"Default": {"name": "Spanish"}, "a": {"name": "English"}, "b": {"name": "Spanish"}})";
  const char* noDefault = R"({"a": {"name": "English"}, "b": {"name": "Spanish"}})";
  const char* noEnglish = R"({"Default": {"name": "Spanish"}})";
  // A stored name wins if it is configured. With none stored the locale decides, then the Default
  // entry, then English. An unsupported stored name skips the locale: Klingon with a Spanish
  // locale and a Spanish default still gives English, and the default is used just where English
  // is not configured, as with Elvish.
  const struct {
    const char *config, *stored, *locale, *selected, *logged;
  } cases[] = {
      {both, "English", "es_ES.UTF-8", "English", ""},
      {both, "", "en_GB.UTF-8", "English", ""},
      {noDefault, "", "es_MX.UTF-8", "Spanish", ""},
      {both, "", "fr_FR.UTF-8", "Spanish", ""},
      {noDefault, "", "fr_FR.UTF-8", "English", "没有Default标识"},
      {both, "Klingon", "es_ES.UTF-8", "English", "不支持该语言 Klingon"},
      {noEnglish, "Elvish", "C", "Spanish", "不支持该语言 Elvish"},
      {"{", "", "C", "", "LanguageConfig is not valid JSON"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.config << " " << c.stored << " " << c.locale);
    files["LanguageConfig.json"] = c.config;
    Start(c.locale);
    // Written after Start but before the manager is first asked in this run, since the choice
    // depends on it.
    game.engine->Store().SetString(LanguageManager::LanguageIdentify, c.stored);
    EXPECT_EQ(LanguageManager::Instance().Language(), c.selected);
    // A fallback is not saved: Klingon stays stored while English is in use.
    EXPECT_EQ(game.engine->Store().GetString(LanguageManager::LanguageIdentify), c.stored);
    EXPECT_TRUE(!*c.logged || log.Contains(c.logged));
  }
}

TEST_F(LanguageTest, EntriesApplyTheirEscapesArgumentsSizeAndFont) {
  files["English.json"] = R"({"Escaped": {"value": "a\\nb\\u3000c {0}"}, "Broken": {"value": 7},
      "Styled": {"value": "x{0}", "fontSize": 44, "fontIndex": 0}, "NoFont": {"value": "", "fontIndex": 3},
      "Huge": {"value": "h", "fontSize": 1e99}, "Wide": {"value": "w", "fontIndex": 4294967296}})";
  Start();
  engine::Text* label = Label();
  // 1e99 is far beyond a float, and 4294967296 is 2 to the 32nd, which would pass as font 0 if cut
  // to 32 bits. A refused entry leaves the label as it was.
  for (const char* broken : {"Broken", "Huge", "Wide"}) {
    LanguageExtend::SetLKey(label, broken);
    EXPECT_EQ(label->GetText(), "unset");
    EXPECT_TRUE(log.Contains(std::string("config/language/English: bad entry ") + broken)) << broken;
  }
  // JSON turns the doubled backslashes into single ones, and the table's own escapes are resolved
  // after that. Without an argument {0} stays in the text.
  LanguageExtend::SetLKey(label, "Escaped");
  EXPECT_EQ(label->GetText(), "a\nb\u3000c {0}");
  EXPECT_EQ(label->FontSize(), 20);
  label->SetFont(engine::Service<engine::Fonts>().Get(engine::Fonts::kMono));
  LanguageExtend::SetLKey(label, "Styled", 5);
  EXPECT_EQ(label->GetText(), "x5");
  EXPECT_EQ(label->FontSize(), 44);
  EXPECT_EQ(&label->GetFont(), LanguageManager::Instance().font.GetFont(0).get());
  LanguageExtend::SetLKey(label, "NoFont");
  EXPECT_TRUE(log.Contains("没有找到下标为3的字体！"));
}

TEST_F(LanguageTest, ComponentsFollowAChangeOfLanguageWhileTheyLive) {
  Start();
  engine::Text *plain = Label(), *custom = Label(), *doomed = Label();
  plain->Object().AddComponent<LanguageText>("Yes");
  custom->Object().AddComponent<LanguageText>("Level", false);
  doomed->Object().AddComponent<LanguageText>("Yes");
  EXPECT_EQ(plain->GetText(), "Yes");
  EXPECT_EQ(custom->GetText(), "unset");
  int changes = 0;
  // The handler is not run when it is set, and choosing Spanish a second time is no change, so the
  // count ends at 1 and not at 2 or 3.
  LanguageExtend::SetLEvent(custom, [&] { LanguageExtend::SetLBy(custom, ++changes); });
  LanguageExtend::SetLEvent(doomed, [] { FAIL(); });
  game.engine->DestroyImmediate(&doomed->Object());

  LanguageManager::Instance().SetLanguage("Spanish");
  LanguageManager::Instance().SetLanguage("Spanish");
  EXPECT_EQ(plain->GetText(), "Sí");
  EXPECT_EQ(custom->GetText(), "Nivel 1");
}

TEST_F(LanguageTest, PicturesAndTemplatesAreSwappedAndAMissingTemplateKeepsTheOld) {
  Start();
  Resources().RegisterTemplate("Language/Prefab/en", [](engine::SceneObject&) {});
  Resources().Register("Language/Picture/en",
                       std::make_shared<engine::Sprite>(nullptr, glm::vec2(30, 10), engine::Insets(), "en"));
  engine::SceneObject* holder = game.engine->CreateObject("Holder");
  auto* image = holder->AddComponent<engine::Image>();
  holder->AddComponent<LanguageImage>("Logo");
  holder->AddComponent<LanguageTemplate>("Logo", holder->AddChild("Draft"));
  EXPECT_EQ(image->RT().Size(), glm::vec2(30, 10));

  LanguageManager::Instance().SetLanguage("Spanish");
  // A missing picture clears the image, while a missing template leaves the old child in place.
  EXPECT_EQ(image->GetSprite(), nullptr);
  EXPECT_TRUE(log.Contains("没有找到预制体 es"));
  ASSERT_EQ(holder->ChildCount(), 1u);
  EXPECT_EQ(holder->Child(0)->Name(), "en");
}

TEST_F(LanguageTest, ALanguageWithABrokenTableIsNotSelected) {
  files["Spanish.json"] = "[]";
  Start();
  game.engine->Store().SetString(LanguageManager::LanguageIdentify, "Spanish");
  // Spanish is tried twice, as the stored choice and by this call, and both times the manager
  // stays with English.
  LanguageManager::Instance().SetLanguage("Spanish");
  EXPECT_EQ(LanguageManager::Instance().Language(), "English");
  EXPECT_EQ(LanguageManager::Instance().Translate("Yes"), "Yes");
  EXPECT_TRUE(log.Contains("config/language/Spanish is not a JSON object"));
}

TEST_F(ShellTest, EveryShippedLanguageHasTheSameKeysAndPlaceholders) {
  const testing_support::LogCapture log;
  const auto shapeOf = [](const std::string& language) {
    // Leaves out the closing brace, so a placeholder counts by its number whatever follows it.
    // Matches go into a set, so order and repeats do not matter either.
    const std::regex placeholder(R"(\{\d+)");
    std::map<std::string, std::set<std::string>> shape;
    for (const auto& [key, entry] : LoadLanguageTable(language).value_or(LanguageTable()))
      shape[key] = {std::sregex_token_iterator(entry.value.begin(), entry.value.end(), placeholder), {}};
    return shape;
  };
  const auto english = shapeOf("English");
  EXPECT_GE(LanguageManager::Instance().Cfgs().size(), 2u);
  for (const auto& [name, config] : LanguageManager::Instance().Cfgs()) EXPECT_EQ(shapeOf(name), english) << name;
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace shell
