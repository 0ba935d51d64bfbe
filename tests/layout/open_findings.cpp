/*
 * Answers the two lists, both empty now, and matches findings with entries.
 */
#include "layout/open_findings.h"

#include "layout/allowed_pairs.h"

namespace layout {

const std::vector<OpenFinding>& OpenFindings() {
  static const std::vector<OpenFinding> open = {};
  return open;
}

const std::vector<NotYetShown>& NotYetShownTemplates() {
  static const std::vector<NotYetShown> notYet = {};
  return notYet;
}

bool OpenFinding::Is(const Finding& finding) const {
  // Only the path is matched by pattern; the other three must be equal.
  return Matches(templatePath, finding.templatePath) && finding.kind == kind && finding.node == node &&
         finding.other == other;
}

}  // namespace layout
