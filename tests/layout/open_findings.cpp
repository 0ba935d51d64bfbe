#include "layout/open_findings.h"

namespace layout {

const std::vector<OpenFinding>& OpenFindings() {
  // clang-format off
  static const std::vector<OpenFinding> open = {
  };
  // clang-format on
  return open;
}

}  // namespace layout
