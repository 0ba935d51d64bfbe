/*
 * Decides whether a label's value passes an integer, float or string filter. The base constructor
 * turns the method's text into an index, and Passes casts that index to the filter's own
 * CheckMethod, so the name arrays and the enums must change together. Passes may read the first
 * target without a check because CheckPass has already turned away an empty list.
 */
#include "data/labels/label_filters.h"

#include <unicode/unistr.h>

#include <algorithm>

#include "foundation/text/parse.h"

namespace data {
namespace {

// In the order of each filter's CheckMethod.
constexpr std::string_view kIntegerMethods[] = {"Equal", "Between", "Greater", "Less"};
// There is no Equal for floats, so index 0, which is also the fallback, means Between here but
// Equal for integers.
constexpr std::string_view kFloatMethods[] = {"Between", "Greater", "Less"};
constexpr std::string_view kStringMethods[] = {"Full", "LabelContainTarget", "TargetContainLabel",
                                               "LabelStartWithTarget", "TargetStartWithLabel"};

// Folding goes further than lower-casing: "Straße" and "STRASSE" both become "strasse".
std::string FoldCase(const std::string& text) {
  std::string folded;
  return icu::UnicodeString::fromUTF8(text).foldCase().toUTF8String(folded);
}

}  // namespace

IUserLabelFilter::IUserLabelFilter(std::string name, std::string field, MethodNames methodNames,
                                   std::string_view method)
    : name_(std::move(name)), field_(std::move(field)), methodNames_(methodNames) {
  // Must run after methodNames_ is set, since the name is looked up in it.
  SetFilterMethod(method);
}

// The index needs no check, as SetFilterMethod stores only values inside the array.
std::string IUserLabelFilter::FilterMethod() const { return std::string(methodNames_[method_]); }

void IUserLabelFilter::SetFilterMethod(std::string_view method) {
  // An unknown name gives the array's size, which the range check below turns into 0. With the
  // integer methods, "Less" gives 3, while "less" gives 4 and so ends as 0, Equal.
  const int named = static_cast<int>(std::ranges::find(methodNames_, method) - methodNames_.begin());
  // A number takes precedence over a name: "2" selects Greater for integers, and "7" is out of
  // range and selects Equal.
  const int index = foundation::TryParseInt(method).value_or(named);
  method_ = index >= 0 && index < std::ssize(methodNames_) ? index : 0;
}

IntegerLabelFilter::IntegerLabelFilter(std::string name, std::string field, std::vector<int> targets,
                                       std::string_view method)
    : UserLabelFilter(std::move(name), std::move(field), std::move(targets), method, kIntegerMethods) {}

bool IntegerLabelFilter::Passes(const int& value) const {
  switch (static_cast<CheckMethod>(method_)) {
    case CheckMethod::Equal:
      // Equal accepts a match with any of the targets.
      return std::ranges::count(Targets(), value) > 0;
    case CheckMethod::Between:
      return IsBetweenTargets(value);
    case CheckMethod::Greater:
      // Greater and Less compare with the first target only; further ones are ignored.
      return value > Targets().front();
    case CheckMethod::Less:
      return value < Targets().front();
  }
  return false;
}

FloatLabelFilter::FloatLabelFilter(std::string name, std::string field, std::vector<float> targets,
                                   std::string_view method)
    : UserLabelFilter(std::move(name), std::move(field), std::move(targets), method, kFloatMethods) {}

bool FloatLabelFilter::Passes(const float& value) const {
  const auto method = static_cast<CheckMethod>(method_);
  if (method == CheckMethod::Between) return IsBetweenTargets(value);
  return method == CheckMethod::Greater ? value > Targets().front() : value < Targets().front();
}

StringLabelFilter::StringLabelFilter(std::string name, std::string field, std::vector<std::string> targets,
                                     std::string_view method)
    : UserLabelFilter(std::move(name), std::move(field), std::move(targets), method, kStringMethods) {}

bool StringLabelFilter::Passes(const std::string& value) const {
  const std::string label = FoldCase(value);
  // Without the emptiness test an empty label would pass TargetContainLabel and
  // TargetStartWithLabel for every target, since any string contains the empty one.
  return !label.empty() &&
         std::ranges::any_of(Targets(), [&](const std::string& target) { return Matches(label, FoldCase(target)); });
}

// Expects both strings already case-folded. For the label "ios-vip" and the target "vip",
// LabelContainTarget passes but LabelStartWithTarget fails.
bool StringLabelFilter::Matches(const std::string& label, const std::string& target) const {
  switch (static_cast<CheckMethod>(method_)) {
    case CheckMethod::Full:
      return label == target;
    case CheckMethod::LabelContainTarget:
      return label.find(target) != std::string::npos;
    case CheckMethod::TargetContainLabel:
      return target.find(label) != std::string::npos;
    case CheckMethod::LabelStartWithTarget:
      return label.starts_with(target);
    case CheckMethod::TargetStartWithLabel:
      return target.starts_with(label);
  }
  return false;
}

}  // namespace data
