#pragma once
// The fonts that table entries choose by index.
#include <array>
#include <memory>
#include <vector>

#include "engine/ui/text/font.h"

namespace shell {

class FontManager {
 public:
  static constexpr std::array<const char*, 1> na = {"BalooBhaijaan-Regular"};

  FontManager();
  // Null, and logged, beyond the list.
  std::shared_ptr<engine::Font> GetFont(int index) const;

 private:
  std::vector<std::shared_ptr<engine::Font>> fonts_;
};

}  // namespace shell
