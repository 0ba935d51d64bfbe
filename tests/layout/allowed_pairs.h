#pragma once
// The overlaps that the screens make on purpose, each with its reason. Patterns match whole paths: "*" stands
// for any run of characters and "|" separates alternatives; an `other` of ".." is the node's own parent.
#include <vector>

#include "layout/layout_check.h"

namespace layout {

struct AllowedPair {
  Kind kind;
  const char* node;
  const char* other;
  const char* reason;
  bool badgesOnly = false;  // the node must be a badge
};

const std::vector<AllowedPair>& AllowedPairs();

// The entry that allows the finding, or null.
const AllowedPair* AllowedBy(const Finding& finding);

// Whether the pattern matches the whole text.
bool Matches(const char* pattern, const std::string& text);

}  // namespace layout
