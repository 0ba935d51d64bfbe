#pragma once
// Checks what a built screen shows, on the engine's own layout (rectangles, anchors and text layout):
// texts that leave their boxes, lie on another text or under a later picture, or are shown too small to read,
// widgets that cover each other or a text, list rows out of their list and parts of a row out of the row,
// pictures off the panel they stand on (inside its rim), texts that reach the edge of the round picture they stand
// on, nodes out of the screen, badges shown without their content or away from what they sit on, and widgets and
// texts under what a canvas sorted above the screen draws (a banner ad).
#include <functional>
#include <string>
#include <vector>

#include "engine/rect.h"
#include "engine/scene_object.h"

namespace layout {

enum class Kind {
  TextOutsideBox,       // node: the text; rect: its box, otherRect: where its lines lie
  TextCut,              // node: the text; other: the mask that cuts it
  WidgetOverWidget,     // node: the widget drawn later; other: the one below it
  WidgetOverText,       // node: the widget; other: the text it meets
  RowOutsideList,       // node: the row; other: the list's viewport
  OutsideScreen,        // node: what sticks out; otherRect: the screen
  BadgeWithoutContent,  // node: the badge whose background shows; other: its hidden content
  OutsidePanel,         // node: what sticks out; other: the panel it stands on
  TextCovered,          // node: the picture drawn over the text; other: the text
  TextAtRoundEdge,      // node: the text; other: the round picture it stands on
  UnderOverlay,         // node: the widget or text; other: what a canvas above the screen draws over it
  TextOverText,         // node: the text drawn later; other: the text below it
  OutsideRow,           // node: the part of a list row that sticks out; other: the row
  BadgeOffHolder,       // node: the badge; other: what it sits on
  TextTooSmall,         // node: the text; rect: its lines; detail: the size it is shown at
};

const char* NameOf(Kind kind);

struct Finding {
  Kind kind;
  std::string templatePath;
  // Paths from the checked root; `other` may be empty.
  std::string node, other;
  // In canvas units, from the screen's bottom-left corner.
  engine::Rect rect, otherRect;
  // What the screen was built with, e.g. "720x1280 English".
  std::string setting;
  // The node is a badge or lies in one.
  bool badge = false;
  // What the rectangles do not say, e.g. "shown at 9 px".
  std::string detail = {};

  std::string Describe() const;
};

// A text whose letters are shown smaller than this, in screen pixels at the 720 pixels wide screen, cannot be read:
// 10 dp, the smallest size of the usual phone type scales, on a screen of 2 pixels per dp (such a screen is 360 dp
// wide). Larger screens scale it as the canvas scales the screens: by the smaller of the width's and the height's
// share of 720 x 1280, so that a 3:4 screen as tall as that one keeps it.
inline constexpr float kReadableFontPixels = 20;

// The findings of the tree below `root`, which stands on a root canvas and has been laid out.
std::vector<Finding> CheckLayout(const engine::SceneObject& root, const std::string& templatePath);

// The nodes below `root` that show something on the screen now: a graphic drawn opaque, not clipped away.
std::vector<const engine::SceneObject*> ShownParts(const engine::SceneObject& root);

// The same with every list in the tree scrolled through, so that each of its rows is shown whole once: `settle`
// runs the game on until a moved list has laid out its rows. Each finding once; the lists go back where they were.
std::vector<Finding> CheckScrolledThrough(engine::SceneObject& root, const std::string& templatePath,
                                          const std::function<void()>& settle);

}  // namespace layout
