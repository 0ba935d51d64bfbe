/*
 * Tries the small components that sit on an input field or a label: they drop or cut what is
 * typed, check or mask blocked words, and hide a placeholder. The tests put a component on a
 * widget under the main layer, type or tap as a player would, and look at what is left on screen.
 * The word-list test also reads its answers from the fixture's journal.
 */
#include "shell/language/input_helpers.h"

#include "engine/resources.h"
#include "foundation/text/strings.h"
#include "shell/kit/kit.h"
#include "shell/language/filtered_ui.h"
#include "shell/language/text_filter.h"
#include "shell_fixture.h"

namespace shell {
namespace {

std::string Repeat(const std::string& text, int times) { return foundation::Join(Lines(times, text), ""); }

struct InputHelpersTest : ShellTest {
  engine::SceneObject* screen = layers->GetLayer(LayerEnum::Main).Root.Get();
  engine::InputField* field = kit::Input(screen, "Field", "Language240", {0, 0, 400, 80});
};

TEST_F(InputHelpersTest, EmojiAreRefusedByUnicodeCategory) {
  field->Object().AddComponent<InputDelEmoji>();
  field->ActivateInputField();
  // An emoji, an ideograph beyond the basic plane, private use, unassigned, the first and last dingbat.
  field->Insert("a\U0001F600\U00020000\uE000\u0378\u2702\u27B0é中\u2701\u27B1");
  // U+2702 and U+27B0 go while their outer neighbours U+2701 and U+27B1 stay, which pins both ends
  // of the refused range.
  EXPECT_EQ(field->GetText(), "aé中\u2701\u27B1");
}

TEST_F(InputHelpersTest, TheLengthLimitWeighsCodeUnits) {
  field->Object().AddComponent<LimitStringLengthByByteCount>();
  // The kept text weighs 79 at most: an ASCII letter counts 1, é and 中 count 2, an emoji 4. So 39
  // é and one a make 79, while a 20th emoji would make 80 and is dropped. Leading blanks go too,
  // but a trailing one stays.
  const std::pair<std::string, std::string> cases[] = {
      {Repeat("a", 90), Repeat("a", 79)},
      {Repeat("中", 50), Repeat("中", 39)},
      {Repeat("é", 39) + "ab", Repeat("é", 39) + "a"},
      {Repeat("😀", 25), Repeat("😀", 19)},
      {" \u3000a b ", "a b "},
      {"  ", ""},
  };
  for (const auto& [typed, kept] : cases) {
    field->SetText(typed);
    EXPECT_EQ(field->GetText(), kept);
  }
}

TEST_F(InputHelpersTest, FieldsAndLabelsUseTheShippedListOrTheirOwnFilter) {
  const auto list = engine::Service<engine::Resources>().ReadBytes("WordsBlock");
  ASSERT_TRUE(list);
  TextFilterCenter::Default().LoadKeyWords(foundation::Split(*list, '\n'));
  TextFilterCenter::GetFilter("fruit").LoadKeyWords({"pear"});

  field->Object().AddComponent<BlockedTextInput>()->onValidation.AddListener(NoteAnswer());
  for (const char* name : {"Classy Peacocks", "Bullshit club", ""}) {
    field->ActivateInputField();
    field->SetText(name);
    field->DeactivateInputField();
  }
  EXPECT_EQ(journal, (Lines{"yes", "no", "yes"}));

  auto* label = kit::Label(screen, "Label", "", {})->Object().AddComponent<FilteredText>();
  label->SetText("shit pear");
  EXPECT_EQ(label->Text(), "**** pear");
  // The named filter replaces the default one instead of adding to it, so only pear is masked now.
  label->customFilter = "fruit";
  label->replaceChar = u'#';
  label->SetText("shit pear");
  EXPECT_EQ(label->Text(), "shit ####");
}

TEST_F(InputHelpersTest, ATapHidesThePlaceholder) {
  engine::Image* box = kit::TouchArea(screen, "Box");
  engine::Text* placeholder = kit::Label(box, "Placeholder", "Name", {});
  box->Object().AddComponent<InputHidePlaceholder>(kit::Label(box, "Text", "", {}), placeholder);
  ASSERT_TRUE(testing_support::Click("Box"));
  game.Frames(2);
  EXPECT_FALSE(placeholder->IsActive());
}

}  // namespace
}  // namespace shell
