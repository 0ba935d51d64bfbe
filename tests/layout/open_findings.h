#pragma once
// What the check still finds on the shipped screens, by template, and tolerates until each is mended. The list only
// shrinks: mend the screen, then remove its entries. The check fails on an entry that it no longer finds.
#include <vector>

#include "layout/layout_check.h"

namespace layout {

struct OpenFinding {
  const char* templatePath;
  Kind kind;
  const char* node;
  const char* other;

  // The template's path may hold patterns, as the allowed pairs' do.
  bool Is(const Finding& finding) const;
};

const std::vector<OpenFinding>& OpenFindings();

// The canvas templates that no stage shows yet, each with what it takes; the list only shrinks, and the check fails on
// an entry that a stage shows.
struct NotYetShown {
  const char* templatePath;
  const char* reason;
};

const std::vector<NotYetShown>& NotYetShownTemplates();

}  // namespace layout
