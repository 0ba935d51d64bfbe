#pragma once
// Small rules for input fields. The two components go on the field's node, after the field.
#include <string>

#include "engine/ui/input_field.h"

namespace shell {

// Refuses emoji: everything outside the basic plane, private-use and unassigned characters, and dingbats.
class InputDelEmoji final : public engine::Component {
 public:
  static bool Refuses(char32_t character);

  void OnCreated() override;
};

// An input field whose placeholder disappears when it is tapped.
class InputHidePlaceholder final : public engine::InputField {
 public:
  using InputField::InputField;

  void OnPointerClick(const engine::PointerEventData& event) override;
};

// Drops leading white space and cuts the text to a weight: 1 for ASCII, 2 for any other UTF-16 code unit.
class LimitStringLengthByByteCount final : public engine::Component {
 public:
  explicit LimitStringLengthByByteCount(int limit = 79) : maxLen(limit) {}

  int maxLen;

  std::string Limit(const std::string& text) const;
  void OnCreated() override;
};

}  // namespace shell
