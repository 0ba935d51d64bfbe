#pragma once
// The overlaps that the screens make on purpose, each with its reason. Patterns match whole paths: "*" stands
// for any run of characters and "|" separates alternatives; an `other` of ".." is the node's own parent. An entry
// with a reach allows only as far as its reason needs.
#include <vector>

#include "layout/layout_check.h"

namespace layout {

struct AllowedPair {
  Kind kind;
  const char* node;
  const char* other;
  const char* reason;
  bool badgesOnly = false;  // the node must be a badge
  // Whether the node's rectangle lies where the reason puts it against the other's; null: anywhere.
  bool (*reach)(const Finding& finding) = nullptr;
};

// Sticks out of the other by at most half its own size on any side: on its corner or edge.
bool OnItsCorner(const Finding& finding);
// A light's rectangle over a text that lies where the light has faded to nothing: outside the disc of seven
// tenths of its radius (its rectangle grows as it turns).
bool ClearOfItsLight(const Finding& finding);
// Sticks out over the other's left end only, by at most half its width, and a little above and below it.
bool OverLeftEnd(const Finding& finding);

const std::vector<AllowedPair>& AllowedPairs();

// The entry that allows the finding, or null.
const AllowedPair* AllowedBy(const Finding& finding);

// Whether the pattern matches the whole text.
bool Matches(const char* pattern, const std::string& text);

}  // namespace layout
