#pragma once
// Checks what a built screen shows, on the engine's own layout (rectangles, anchors and text layout):
// texts that leave their boxes or lie under a later picture, widgets that cover each other or a text, list rows
// out of their list, pictures off the panel they stand on (inside its rim), texts that reach the edge of the round
// picture they stand on, nodes out of the screen, badges shown without their content, and widgets and texts under
// what a canvas sorted above the screen draws (a banner ad).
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

  std::string Describe() const;
};

// The findings of the tree below `root`, which stands on a root canvas and has been laid out.
std::vector<Finding> CheckLayout(const engine::SceneObject& root, const std::string& templatePath);

}  // namespace layout
