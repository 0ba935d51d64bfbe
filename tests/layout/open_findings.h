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

  bool Is(const Finding& finding) const {
    return finding.templatePath == templatePath && finding.kind == kind && finding.node == node &&
           finding.other == other;
  }
};

const std::vector<OpenFinding>& OpenFindings();

}  // namespace layout
