/*
 * Places the characters of a text in a box. LayOutText decodes the text, collects the advances and
 * the allowed breaks, and has BreakLines split it, at ever smaller font sizes if best fit is on.
 * Advances are in em, so another size changes only the width limit. The last split is then aligned
 * and turned into pen positions, with y pointing up.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/ui/text/font.h"
#include "engine/ui/text/line_breaks.h"
#include "engine/ui/text/utf8.h"

namespace engine {
namespace {

constexpr float kSlack = 0.01f;  // a text fits the box that was sized to it, rounding errors aside

// Covers the characters from begin up to, not including, end. The space or line end that closes a
// line belongs to it, so the lines join without gaps and each character is placed once.
struct Line {
  std::size_t begin, end;
  float width;  // in em, without the spaces at which it was wrapped
};

struct Paragraph {
  std::vector<Line> lines;
  bool splitsWord = false;
};

// `between`: where a line may also break without a space (see line_breaks.h); empty for none.
Paragraph BreakLines(const std::u32string& text, const std::vector<float>& advances, const std::vector<bool>& between,
                     float maxWidth, bool wrap) {
  // Greedy: fills a line until a character overflows, then goes back to the last break. "aa bb"
  // with advances of 1 and a limit of 3 overflows at the first "b" and gives "aa " with width 2,
  // then "bb".
  Paragraph result;
  Line line{0, 0, 0};
  Line wrapped = line;  // the line as it would be if it ended at its last break
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (!between.empty() && between[i] && i > line.begin) wrapped = {line.begin, i, line.width};
    if (text[i] == U' ') {
      // Measured at the first space of a run, so that "a" followed by two spaces counts as wide as
      // "a" alone. Spaces themselves never overflow a line.
      if (i == line.begin || text[i - 1] != U' ') wrapped.width = line.width;
      wrapped.end = i + 1;
    } else if (text[i] == U'\n') {
      result.lines.push_back({line.begin, i + 1, line.width});
      wrapped = line = {i + 1, i + 1, 0};
      continue;
    } else if (wrap && i > line.begin && line.width + advances[i] > maxWidth) {
      // Without a break since the line began, the word is cut before this character.
      const bool atSpace = wrapped.end > line.begin;
      result.splitsWord |= !atSpace;
      result.lines.push_back(atSpace ? wrapped : Line{line.begin, i, line.width});
      const std::size_t next = result.lines.back().end;
      wrapped = line = {next, next, 0};
      // The loop's ++i leads back to the first character of the new line. A line takes at least
      // one character before it can overflow, so this ends even when the box has no width.
      i = next - 1;
      continue;
    }
    line.width += advances[i];
  }
  // Added even when empty, so there is always a line for SizeInEm to take the maximum of.
  result.lines.push_back({line.begin, text.size(), line.width});
  return result;
}

glm::vec2 SizeInEm(const Paragraph& paragraph, float lineHeight, float lineSpacing) {
  const float width = std::ranges::max(paragraph.lines, {}, &Line::width).width;
  // Spacing applies between lines only: three lines of height 1.2 at spacing 1.5 give 1.2 * (1 +
  // 3) = 4.8.
  return {width, lineHeight * (1 + lineSpacing * static_cast<float>(paragraph.lines.size() - 1))};
}

}  // namespace

TextLayout LayOutText(std::string_view utf8, const Font& font, const TextSettings& settings, const Rect& box) {
  const std::u32string text = DecodeUtf8(utf8);
  std::vector<float> advances;
  for (const char32_t character : text) advances.push_back(character < U' ' ? 0 : font.GetGlyph(character).advance);

  const std::vector<bool> between = settings.wrap ? BreaksWithoutSpaces(text) : std::vector<bool>{};

  TextLayout layout;
  Paragraph paragraph;
  // From 28 with a minimum of 26.5 it tries 28 and 27. The last size tried is used even if the
  // text still does not fit.
  for (layout.fontSize = settings.fontSize;; layout.fontSize -= 1) {
    paragraph = BreakLines(text, advances, between, (box.width + kSlack) / layout.fontSize, settings.wrap);
    layout.size = SizeInEm(paragraph, font.LineHeight(), settings.lineSpacing) * layout.fontSize;
    // The blank space above and below the letters may stick out.
    const float inkHeight = layout.size.y - (font.LineHeight() - 1) * layout.fontSize;
    // A cut word counts as not fitting, so best fit shrinks the text before it accepts one.
    const bool fits = !paragraph.splitsWord && layout.size.x <= box.width + kSlack && inkHeight <= box.height + kSlack;
    if (fits || settings.minFontSize <= 0 || layout.fontSize - 1 < settings.minFontSize) break;
  }
  layout.lineCount = static_cast<int>(paragraph.lines.size());

  const float size = layout.fontSize;
  const glm::vec2 align = AlignmentPoint(settings.alignment);
  // The top of the text less the ascent. Box from 0 to 100, text 40 high, align.y 0.5: the top is
  // at 70, and with ascent 0.9 at size 20 the first baseline is at 52.
  float baseline = box.y + (box.height - layout.size.y) * align.y + layout.size.y - font.Ascent() * size;
  for (const Line& line : paragraph.lines) {
    // Set for empty lines too, so after a final line end the pen stands on the new line.
    layout.end = {box.x + (box.width - line.width * size) * align.x, baseline};
    for (std::size_t i = line.begin; i < line.end; ++i) {
      layout.characters.push_back({text[i], layout.end, advances[i] * size});
      layout.end.x += advances[i] * size;
    }
    baseline -= font.LineHeight() * settings.lineSpacing * size;
  }
  return layout;
}

}  // namespace engine
