/*
 * Decides whether a layout finding is an intended overlap, by looking it up in a fixed table. Each
 * entry gives a finding kind, path patterns for the two nodes and a reason, and some add a badge
 * condition or a geometric test. AllowedBy walks the table in order and returns the first entry
 * whose conditions all hold. The geometric tests read only the two rectangles stored in the
 * finding, which the checker gives in canvas units.
 */
#include "layout/allowed_pairs.h"

#include <fnmatch.h>

#include <algorithm>
#include <string_view>

#include <glm/geometric.hpp>

namespace layout {

const std::vector<AllowedPair>& AllowedPairs() {
  // Built on the first call and kept until the program ends, so the pointers that AllowedBy hands
  // out stay valid.
  static const std::vector<AllowedPair> pairs = {
      {Kind::OutsidePanel, "*Root/Banner", "*Root", "the standard frame's title banner stands on its top edge"},
      {Kind::OutsidePanel, "*Root/Close|*Root/Close/Icon|*Root/Help|*Root/Help/Icon|*Root/Description|*Root/Description/Icon|*Root/GM", "*Root",
       "the close button, and the help or console button opposite, sit on the frame's top corners"},
      {Kind::OutsidePanel, "*/Icon", "..", "a counter's icon stands over the left end of its plate", false, OverLeftEnd},
      {Kind::OutsidePanel, "*Root/TurntableProgress/*", "*Root",
       "the victory dialog's turntable progress stands on the frame's top left corner, opposite the close button"},
      {Kind::OutsidePanel, "*Root/StreakTip", "*Root",
       "the failure's streak bubble stands above the panel, which moves down to make room for it"},
      {Kind::OutsidePanel, "*/Rays", "*", "turning rays are a light that fades out before its ends"},
      {Kind::OutsidePanel, "*/LevelButton/WinStreakBadge/*", "*/LevelButton",
       "the win streak's badge sits on the level button's corner", false, OnItsCorner},
      {Kind::OutsidePanel, "*Root/BattlePassLevelUp/*", "*Root",
       "the pass's new tier is announced on the free screen above the victory's panel"},
      {Kind::TextCovered, "*/Glow", "*", "a glow is a light that fades out well inside its square", false,
       ClearOfItsLight},
      {Kind::OutsidePanel, "*Root/OfferBanner/*", "*Root",
       "the victory dialog's offer banner stands on the free screen below its panel"},
      {Kind::OutsidePanel, "*", "*", "a badge sits on its holder's corner", true, OnItsCorner},
      {Kind::TextCut, "Window/Content/Cell/Num", "Window", "the multiplier drum rolls its cells through its window"},
      {Kind::OutsidePanel, "*/Icon/Prop", "*", "a taken prop flies across the screen to its counter, from the icon of "
                                               "a counter that it starts in"},
  };
  return pairs;
}

namespace {

// How far the rectangle sticks out past each side of the other: left, right, bottom, top.
struct Overhang {
  float left, right, bottom, top;
};

// A side that stays inside gives a negative number: x from 90 to 130 against 100 to 200 gives left
// 10 and right -70.
Overhang OverhangOf(const engine::Rect& inner, const engine::Rect& outer) {
  return {outer.x - inner.x, inner.XMax() - outer.XMax(), outer.y - inner.y, inner.YMax() - outer.YMax()};
}

}  // namespace

// Equivalent to the node's centre lying within the other rectangle, edges included. For
// OutsidePanel that rectangle is the panel's content area inside its rim.
bool OnItsCorner(const Finding& finding) {
  const Overhang out = OverhangOf(finding.rect, finding.otherRect);
  const glm::vec2 half = finding.rect.Size() / 2.f;
  return out.left <= half.x && out.right <= half.x && out.bottom <= half.y && out.top <= half.y;
}

bool ClearOfItsLight(const Finding& finding) {
  const engine::Rect& text = finding.otherRect;
  const glm::vec2 centre = finding.rect.Center();
  // The text's point closest to the light's centre; it is the centre itself when the text covers
  // it, so the distance is 0 and the test fails. A 200 x 200 light needs at least 70.
  const glm::vec2 nearest = glm::clamp(centre, text.Min(), text.Max());
  return glm::length(nearest - centre) >= 0.7f * std::min(finding.rect.width, finding.rect.height) / 2;
}

bool OverLeftEnd(const Finding& finding) {
  const Overhang out = OverhangOf(finding.rect, finding.otherRect);
  const glm::vec2 size = finding.rect.Size();
  // A 40 x 40 icon may stick out 20 to the left, 10 above and below, and 1 on the right as
  // tolerance.
  return out.left <= size.x / 2 && out.right <= 1 && out.bottom <= size.y / 4 && out.top <= size.y / 4;
}

bool Matches(const char* pattern, const std::string& text) {
  std::string_view rest = pattern;
  while (true) {
    const std::size_t bar = rest.find('|');
    if (fnmatch(std::string(rest.substr(0, bar)).c_str(), text.c_str(), 0) == 0) return true;
    if (bar == std::string_view::npos) return false;
    rest.remove_prefix(bar + 1);
  }
}

const AllowedPair* AllowedBy(const Finding& finding) {
  for (const AllowedPair& pair : AllowedPairs()) {
    if (pair.kind != finding.kind || (pair.badgesOnly && !finding.badge)) continue;
    const std::string parent = finding.node.substr(0, finding.node.rfind('/'));
    const bool other =
        std::string_view(pair.other) == ".." ? finding.other == parent : Matches(pair.other, finding.other);
    // The reach test runs last, and an entry that fails it doesn't stop later entries from
    // allowing the finding.
    if (other && Matches(pair.node, finding.node) && (!pair.reach || pair.reach(finding))) return &pair;
  }
  return nullptr;
}

}  // namespace layout
