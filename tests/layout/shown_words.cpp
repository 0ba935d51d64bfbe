/*
 * Judges whether the texts drawn on a canvas belong to the language being shown. The constructor
 * turns two language tables into whole texts, placeholder patterns and single words. Judge
 * compares one text with these, whole and then line by line, and returns an empty string when
 * nothing is wrong. Check gathers what is visibly drawn below a root, passes each text to Judge
 * and also reports count badges that show zero. Data allowed through AllowData affects only the
 * judgements made after it.
 */
#include "layout/shown_words.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_items.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/text/utf8.h"
#include "shell/widgets/badge_parts.h"

namespace layout {
namespace {

using engine::SceneObject;

// As good as invisible.
constexpr float kClear = 0.01f;

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(" \n\t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \n\t") - first + 1);
}

// The two code points left out are the multiplication and division signs, which sit among the
// accented letters.
bool IsLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
         (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);  // the accented Latin letters
}

// Capitals up to 0xDE lie 0x20 below their small forms, so 0xC9 becomes 0xE9. Other characters
// come back unchanged.
char32_t Lower(char32_t c) {
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  return c;
}

// The runs of two or more Latin letters, in lower case: the words a reader reads. A run with digits in it ("x5",
// an id) is no word.
std::vector<std::string> WordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::u32string word;
  bool digits = false;
  // Ends a run. "Level 12" gives "level" at the space, while "x5" is dropped for its digit. The
  // flag is cleared even when no word is kept, so it cannot spoil the next run.
  const auto flush = [&] {
    if (word.size() >= 2 && !digits) words.push_back(engine::EncodeUtf8(word));
    word.clear();
    digits = false;
  };
  for (const char32_t c : engine::DecodeUtf8(text)) {
    if (IsLetter(c)) {
      word.push_back(Lower(c));
    } else if (c >= U'0' && c <= U'9') {
      digits = true;
    } else {
      flush();
    }
  }
  // The last run has no separator after it to end it.
  flush();
  return words;
}

// An entry's text with its "{0}", "{1:00}", ... standing for anything.
std::regex PatternOf(const std::string& value) {
  static const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
  static const std::regex special(R"([.^$|()\[\]{}*+?\\])");
  std::string pattern;
  auto at = std::sregex_iterator(value.begin(), value.end(), placeholder);
  std::size_t done = 0;
  for (; at != std::sregex_iterator(); ++at) {
    // Text between placeholders is escaped to match literally: "x{0}!" becomes x, anything, then
    // an exclamation mark.
    pattern += std::regex_replace(value.substr(done, at->position() - done), special, R"(\$&)");
    // A plain dot would stop at a line break, and a filled-in value may contain one.
    pattern += R"([\s\S]*)";
    done = at->position() + at->length();
  }
  pattern += std::regex_replace(value.substr(done), special, R"(\$&)");
  return std::regex(pattern);
}

bool HasPlaceholder(const std::string& value) {
  static const std::regex placeholder(R"(\{\d+(:[^}]*)?\})");
  return std::regex_search(value, placeholder);
}

// The root's own name is left out, so the root itself gives an empty path.
std::string PathFrom(const SceneObject& root, const SceneObject& node) {
  std::string path;
  for (const SceneObject* o = &node; o && o != &root; o = o->Parent())
    path = o->Name() + (path.empty() ? "" : "/" + path);
  return path;
}

// The nearest input field above decides. Only its typed text is exempt; other texts inside the
// field are still judged.
bool IsTyped(const engine::Text& text) {
  for (const SceneObject* node = text.Object().Parent(); node; node = node->Parent())
    if (const auto* field = node->GetComponent<engine::InputField>()) return field->TextComponent() == &text;
  return false;
}

// Climbs past nested canvases, restarting above each one found; null when the node is under no
// canvas.
engine::Canvas* RootCanvasOf(const SceneObject& node) {
  engine::Canvas* canvas = node.GetComponentInParent<engine::Canvas>();
  while (canvas && !canvas->IsRootCanvas()) canvas = canvas->Object().Parent()->GetComponentInParent<engine::Canvas>();
  return canvas;
}

bool Within(const SceneObject& node, const SceneObject& ancestor) {
  return &node == &ancestor || node.IsChildOf(&ancestor);
}

}  // namespace

std::string WordFinding::Describe() const {
  return templatePath + ": " + node + " shows \"" + text + "\": " + reason;
}

ShownWords::ShownWords(const shell::LanguageTable& shown, const shell::LanguageTable& english) {
  for (const auto& [key, data] : shown) {
    const std::string value = Trim(data.value);
    shownTexts_.insert(value);
    if (HasPlaceholder(value)) shownPatterns_.push_back({key, PatternOf(value)});
    for (std::string& word : WordsOf(value)) shownWords_.insert(std::move(word));
  }
  for (const auto& [key, data] : english) {
    const std::string value = Trim(data.value);
    for (std::string& word : WordsOf(value)) englishWords_.insert(std::move(word));
    // An entry that reads the same in both tables is no sign of untranslated text, so it is kept
    // out of the English texts and patterns. Its words were still added above.
    const auto own = shown.find(key);
    if (own != shown.end() && Trim(own->second.value) == value) continue;
    englishTexts_.emplace(value, key);
    if (HasPlaceholder(value)) englishPatterns_.push_back({key, PatternOf(value)});
  }
}

void ShownWords::AllowData(std::string text) { data_.push_back(std::move(text)); }

// The whole text goes first, so that an entry spanning several lines can match as one. Only if
// that fails are the lines judged singly, and the first bad line gives the reason.
std::string ShownWords::Judge(const std::string& text) const {
  const std::string whole = Trim(text);
  const std::string reason = JudgeLine(whole);
  if (reason.empty() || whole.find('\n') == std::string::npos) return reason;
  // Lines of several entries, each through the language.
  std::size_t start = 0;
  while (start <= whole.size()) {
    // Without a further line break the end is the text's size, and the next start then lies beyond
    // it, which ends the loop.
    const std::size_t end = std::min(whole.find('\n', start), whole.size());
    if (const std::string line = JudgeLine(Trim(whole.substr(start, end - start))); !line.empty()) return line;
    start = end + 1;
  }
  return {};
}

// The order matters: text without words passes, then matches in the shown language pass before
// English is tried, so a text found in both is accepted. Single words are the last resort.
std::string ShownWords::JudgeLine(const std::string& line) const {
  if (WordsOf(line).empty() || shownTexts_.contains(line)) return {};
  for (const Pattern& pattern : shownPatterns_)
    if (std::regex_match(line, pattern.regex)) return {};
  if (const auto english = englishTexts_.find(line); english != englishTexts_.end())
    return "the English text of " + english->second;
  for (const Pattern& pattern : englishPatterns_)
    if (std::regex_match(line, pattern.regex)) return "the English text of " + pattern.key;
  // Allowed data becomes a space, not nothing, so the words on either side do not merge into one.
  std::string rest = line;
  for (const std::string& data : data_)
    for (std::size_t at = rest.find(data); at != std::string::npos; at = rest.find(data, at)) rest.replace(at, data.size(), " ");
  for (const std::string& word : WordsOf(rest)) {
    if (shownWords_.contains(word)) continue;
    return englishWords_.contains(word) ? "\"" + word + "\" is an English word of no text of the language"
                                        : "\"" + word + "\" is in no language file";
  }
  return {};
}

std::vector<WordFinding> ShownWords::Check(const SceneObject& root, const std::string& templatePath) const {
  std::vector<WordFinding> findings;
  engine::Canvas* canvas = RootCanvasOf(root);
  if (!canvas || !root.ActiveInTree()) return findings;
  std::set<const SceneObject*> drawn;
  for (const engine::CanvasItem& item : engine::CollectCanvasItems({canvas})) {
    if (!item.graphic || !Within(item.graphic->Object(), root)) continue;
    // The two alphas multiply: 0.1 and 0.05 give 0.005, which counts as invisible.
    if (item.state.alpha * item.graphic->Alpha() <= kClear) continue;
    const engine::Rect bounds = item.graphic->Object().Rect()->ScreenBounds();
    // Only an item wholly outside its clip is skipped; a partly visible one is still judged.
    if (item.state.clip && bounds.Intersection(*item.state.clip).Empty()) continue;
    // Recorded before the text test, because a badge may sit on a graphic that is no text.
    drawn.insert(&item.graphic->Object());
    auto* text = dynamic_cast<engine::Text*>(item.graphic);
    if (!text || IsTyped(*text)) continue;
    if (std::string reason = Judge(text->GetText()); !reason.empty())
      findings.push_back({templatePath, PathFrom(root, text->Object()), text->GetText(), std::move(reason)});
  }
  // A count of nothing is no news: its badge hides.
  for (const SceneObject* node : drawn) {
    const auto* badge = node->GetComponent<shell::BadgeParts>();
    const SceneObject* content = badge ? badge->Content() : nullptr;
    const auto* count = content ? content->GetComponent<engine::Text>() : nullptr;
    // Judge lets "0" through, as it has no letters, so the badge needs this test of its own.
    if (count && content->ActiveInTree() && Trim(count->GetText()) == "0")
      findings.push_back({templatePath, PathFrom(root, *node), "0", "a count badge shows 0"});
  }
  // The set above is ordered by address, so sorting by path keeps the report's order steady
  // between runs.
  std::ranges::sort(findings, {}, &WordFinding::node);
  return findings;
}

}  // namespace layout
