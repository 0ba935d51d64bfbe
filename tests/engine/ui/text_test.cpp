/*
 * Checks text layout, font fallback and the editing of an input field. The labels use a monospaced
 * font, so expected sizes can be written as columns and lines. Pen positions read from Layout()
 * count from the middle of the label's box. The input tests send keys through the shared TextInput
 * service, which reach the field once it has been clicked or activated, while two listeners record
 * what the field reports.
 */
#include <filesystem>

#include "engine/services.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/utf8.h"
#include "support/canvas_test.h"

namespace engine {
namespace {

using namespace testing_support;
using ::testing::ElementsAre;

// DejaVu Sans Mono: every character is 1233/2048 em wide, a line 2384/2048 em high.
constexpr float kSize = 20, kAdvance = kSize * 1233 / 2048, kLine = kSize * 2384 / 2048;

class UiText : public CanvasTest {
 protected:
  static Text* AddLabel(SceneObject* parent, std::string text, float columns, float height = 200) {
    auto* label = AddNode(parent, {0, 0}, {columns * kAdvance, height})->AddComponent<Text>(std::move(text), kSize);
    label->SetFont(Service<Fonts>().Get(Fonts::kMono));
    return label;
  }
};

TEST_F(UiText, MeasuresAndWraps) {
  struct Case {
    const char* text;
    bool wrap;
    int columns, lines;
  };
  // Spaces at a break take no width, so "one two    three" still measures 7 columns, and 23
  // letters without a space split as 10 + 10 + 3. Empty text keeps the height of one line, and the
  // invalid byte \xFF takes the width of one character.
  const Case cases[] = {
      {"", true, 0, 1},
      {"one two three", false, 13, 1},
      {"0123456789", true, 10, 1},
      {"one two three", true, 7, 2},
      {"one two    three", true, 7, 2},
      {"abcdefghijklmnopqrstuvw", true, 10, 3},
      {"a\n\nlonger", false, 6, 3},
      {"añoжук", false, 6, 1},
      {"a\xFFz", false, 3, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Text* label = AddLabel(canvas, c.text, 10);
    label->SetWrap(c.wrap);
    EXPECT_THAT(label->Layout().size, IsAt(c.columns * kAdvance, c.lines * kLine));
    EXPECT_NEAR(label->PreferredHeight(), c.lines * kLine, 0.01);
  }
}

TEST_F(UiText, AlignsEachLineAndFollowsChanges) {
  Text* label = AddLabel(canvas, "abcd\nef", 10);
  // The newline has an entry of its own at index 4, so 5 is the 'e'. Text is centred by default,
  // and "ef" therefore starts one character left of the middle.
  EXPECT_NEAR(label->Layout().characters[5].pen.x, -kAdvance, 0.01);
  label->SetAlignment(Alignment::TopLeft);
  EXPECT_THAT(label->Layout().characters[0].pen, IsAt(-5 * kAdvance, 100 - label->GetFont().Ascent() * kSize));
  label->SetAlignment(Alignment::Right);
  label->RT().SetSizeDelta({300, 50});
  label->SetText("x");
  // The right edge is half of the new width of 300, less the one character. The size and the text
  // both changed after the last layout, so a stale layout would fail here.
  EXPECT_NEAR(label->Layout().characters.at(0).pen.x, 150 - kAdvance, 0.01);
}

TEST_F(UiText, BestFitShrinksRatherThanSplittingAWordButNotBelowItsLimit) {
  Text* label = AddLabel(canvas, "abcdefghij", 5);
  label->SetWrap(true);
  label->SetBestFit(8);
  // Ten characters have to fit a box five characters wide, which takes exactly half of the size
  // 20. With the limit of 14 below, the word is still too wide, but the size stops at the limit.
  EXPECT_EQ(label->Layout().fontSize, 10);
  EXPECT_EQ(label->Layout().lineCount, 1);
  // The preferred width is measured at the full size of 20, not at the fitted 10.
  EXPECT_NEAR(label->PreferredWidth(), 10 * kAdvance, 0.01);
  label->SetBestFit(14);
  EXPECT_EQ(label->Layout().fontSize, 14);
}

// Chinese text has no spaces: it breaks between its characters, never before a closing mark, while other scripts
// still break at their spaces only.
TEST_F(UiText, WrapsChineseBetweenCharacters) {
  if (!std::filesystem::exists("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc")) GTEST_SKIP() << "no CJK font";
  struct Case {
    const char* text;
    float ideographs;  // the box's width, in ideographs
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"设置金猪是否可以第一次弹出", 7, {"设置金猪是否可", "以第一次弹出"}},
      {"星星联赛 清除排行榜信息", 6, {"星星联赛 清", "除排行榜信息"}},
      // The full stop stays with the character before it, which takes it to the next line.
      {"开启广告。输入其他，开启", 4, {"开启广", "告。输入", "其他，开", "启"}},
      {"level 设置 Montgomery-Wolf", 12, {"level 设置 ", "Montgomery-Wolf"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Text* label = AddLabel(canvas, c.text, 1);
    // The box is measured in the advance of a real glyph, so the expected breaks don't depend on
    // the width of ideographs in the installed font. The extra 0.5 keeps rounding from pushing the
    // last one out.
    const float ideograph = label->GetFont().GetGlyph(U'设').advance * kSize;
    label->RT().SetSizeDelta({c.ideographs * ideograph + 0.5f, 400});
    label->SetWrap(true);
    // Best fit may go down to 16, yet the size has to stay 20: a break between two ideographs
    // doesn't count as splitting a word.
    label->SetBestFit(kSize - 4);
    const TextLayout& layout = label->Layout();
    EXPECT_EQ(layout.fontSize, kSize);
    std::vector<std::string> lines;
    std::u32string line;
    for (std::size_t i = 0; i < layout.characters.size(); ++i) {
      // A change of pen height marks a new line. The exchange hands over the finished line and
      // leaves an empty one to collect into.
      if (i > 0 && layout.characters[i].pen.y != layout.characters[i - 1].pen.y)
        lines.push_back(EncodeUtf8(std::exchange(line, {})));
      line += layout.characters[i].character;
    }
    lines.push_back(EncodeUtf8(line));
    EXPECT_EQ(lines, c.lines);
  }
}

TEST_F(UiText, CharactersMissingFromAFontComeFromItsFallback) {
  const auto font = Service<Fonts>().Get(Fonts::kDisplay);
  // CJK characters come last, from WenQuanYi where it is installed.
  const bool cjk = std::filesystem::exists("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
  ASSERT_EQ(font->Files().size(), cjk ? 3u : 2u);
  // The file index tells which font supplied the glyph: 'ñ' is in the first file, 'ж' is found
  // only in the second.
  EXPECT_EQ(font->GetGlyph(U'ñ').file, 0);
  EXPECT_EQ(font->GetGlyph(U'ж').file, 1);
  if (cjk) {
    EXPECT_EQ(font->GetGlyph(U'道').file, 2);
  }
  // A font whose file can't be opened still answers, with glyphs of no width.
  EXPECT_EQ(Font({"/no/such/font.ttf"}).GetGlyph(U'a').advance, 0);
}

// Puts an input field in a box ten characters wide, with one label for the text and one for the
// placeholder. Both labels must be created before the field that takes them. The text is aligned
// left so that a click position can be turned into a column.
class UiInput : public UiText {
 protected:
  UiInput() {
    label->SetAlignment(Alignment::Left);
    field->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
    field->onEndEdit.AddListener([this](const std::string& text) { ends.push_back(text); });
  }
  void Press(std::initializer_list<EditKey> keys) {
    for (const EditKey key : keys) keyboard.Press(key);
  }

  TextInput& keyboard = Service<TextInput>();
  SceneObject* box = AddBox(canvas, {0, 0}, {10 * kAdvance, 40});
  Text* label = AddLabel(box, "", 10, 40);
  Text* placeholder = AddLabel(box, "Name", 10, 40);
  InputField* field = box->AddComponent<InputField>(label, placeholder);
  std::vector<std::string> changes, ends;
};

TEST_F(UiInput, EditsOnlyBetweenAClickAndAPressElsewhere) {
  keyboard.Type("lost");
  Click(box);
  keyboard.Type("añb");
  // Left and Backspace remove the two-byte 'ñ' as one character. Backspace at the start and Delete
  // at the end change nothing, so they report nothing: seven keys give two changes.
  Press({EditKey::Left, EditKey::Backspace, EditKey::Home, EditKey::Backspace, EditKey::Delete, EditKey::End,
         EditKey::Delete});
  EXPECT_THAT(changes, ElementsAre("añb", "ab", "b"));
  EXPECT_EQ(label->GetText(), "b");
  EXPECT_FALSE(placeholder->Enabled());

  // A second click on the field keeps it in editing, so only the click outside adds an entry to
  // ends.
  Click(box);
  ClickAt({5, 5});
  keyboard.Type("lost");
  EXPECT_THAT(ends, ElementsAre("b"));
  field->SetText("");
  EXPECT_TRUE(placeholder->Enabled());
}

TEST_F(UiInput, PastedTextPassesTheValidatorAndTheLimit) {
  // Returning U'\0' drops the character.
  field->SetValidator([](const std::string&, int, char32_t c) { return c == U'x' ? U'\0' : c; });
  field->SetCharacterLimit(5);
  field->ActivateInputField();
  keyboard.SetClipboard("ax\nb😀😀c");
  Press({EditKey::Paste});
  EXPECT_EQ(field->GetText(), "ab😀");
  Press({EditKey::SelectAll, EditKey::Cut, EditKey::Finish});
  EXPECT_EQ(keyboard.Clipboard(), "ab😀");
  EXPECT_THAT(ends, ElementsAre(""));
}

TEST_F(UiInput, ClickPlacesTheCaretAndLongTextSlidesToShowIt) {
  field->SetText("0123456789abcde");
  // The box starts 5 characters left of 360, so the click lands 5 - 1.8 = 3.2 characters in,
  // nearest to the gap after the third.
  ClickAt({360 - 1.8f * kAdvance, 640});
  EXPECT_EQ(field->CaretPosition(), 3);
  Press({EditKey::End});
  game.Frames(1);
  EXPECT_NEAR(FindNode("Caret")->Rect()->ScreenBounds().XMax(), box->Rect()->ScreenBounds().XMax(), 0.01);
  Press({EditKey::Finish});
  game.Frames(1);
  EXPECT_THAT(label->RT().AnchoredPosition(), IsAt(0, 0));
}

TEST_F(UiInput, ListenerMayRewriteTheText) {
  field->onValueChanged.AddListener([this](const std::string& text) { field->SetText(text.substr(0, 2)); });
  field->ActivateInputField();
  keyboard.Type("abcd");
  // The listener has cut the text to "ab", and Backspace must work on that. Had it worked on
  // "abcd", the result would be "abc", cut to "ab".
  Press({EditKey::Backspace});
  EXPECT_EQ(label->GetText(), "a");
}

}  // namespace
}  // namespace engine
