/*
 * Looks labels up by field and turns their values into text, with an empty result for a missing
 * label instead of an error.
 */
#include "data/labels/user_labels.h"

#include "foundation/text/format.h"

namespace data {

std::string LabelText(const LabelValue& value) {
  if (const auto* number = std::get_if<int>(&value)) return foundation::ToText(*number);
  if (const auto* real = std::get_if<float>(&value)) return foundation::ToText(*real);
  // Null for none, hence the empty string.
  const auto* text = std::get_if<std::string>(&value);
  return text ? *text : std::string();
}

LabelValue UserLabels::GetLabel(const std::string& field) const {
  const auto found = labels_.find(field);
  return found == labels_.end() ? LabelValue() : found->second;
}

}  // namespace data
