/*
 * Splits a filter into three layers. The untyped base keeps the name, the label's field and the
 * chosen method, so filters of different types can be held together. The template fetches the
 * label as T, rejects the cases that can't be compared and passes the rest to Passes, which the
 * concrete classes implement.
 */
#pragma once
// Named tests of one label. A label that is absent or of another type, or an empty target list, fails.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/labels/user_labels.h"

namespace data {

class IUserLabelFilter {
 public:
  // Virtual because filters are owned and deleted through pointers to this base.
  virtual ~IUserLabelFilter() = default;

  const std::string& Name() const { return name_; }
  const std::string& Field() const { return field_; }
  virtual bool CheckPass(const IReadonlyUserLabels& labels) const = 0;

  std::string FilterMethod() const;
  // Takes a method's name (case-sensitive) or number; any other text selects the first method.
  void SetFilterMethod(std::string_view method);

 protected:
  using MethodNames = std::span<const std::string_view>;
  IUserLabelFilter(std::string name, std::string field, MethodNames methodNames, std::string_view method);

  // An index into methodNames_, equal to the value of the subclass's CheckMethod.
  int method_ = 0;

 private:
  std::string name_;
  std::string field_;
  // A view that owns nothing: the array behind it must outlive the filter.
  MethodNames methodNames_;
};

template <class T>
class UserLabelFilter : public IUserLabelFilter {
 public:
  UserLabelFilter(std::string name, std::string field, std::vector<T> targets, std::string_view method,
                  MethodNames methodNames)
      : IUserLabelFilter(std::move(name), std::move(field), methodNames, method), targets_(std::move(targets)) {}

  const std::vector<T>& Targets() const { return targets_; }
  // Final, so that a subclass can change only the comparison and can't skip these checks. Their
  // order matters, as Passes relies on a present value and at least one target.
  bool CheckPass(const IReadonlyUserLabels& labels) const final {
    const auto value = labels.TryGetLabel<T>(Field());
    return value && !targets_.empty() && Passes(*value);
  }

 protected:
  // Both bounds are exclusive: with the targets {5, 10}, 6 passes but 5 and 10 fail. Any number of
  // targets other than two fails, and so does every value when the bounds are reversed.
  bool IsBetweenTargets(const T& value) const {
    return targets_.size() == 2 && targets_[0] < value && value < targets_[1];
  }

 private:
  virtual bool Passes(const T& value) const = 0;

  std::vector<T> targets_;
};

class IntegerLabelFilter final : public UserLabelFilter<int> {
 public:
  // The order must match the method names in the .cpp file, because a stored index is cast
  // straight to this enum.
  enum class CheckMethod { Equal, Between, Greater, Less };
  IntegerLabelFilter(std::string name, std::string field, std::vector<int> targets, std::string_view method);

 private:
  bool Passes(const int& value) const override;
};

class FloatLabelFilter final : public UserLabelFilter<float> {
 public:
  enum class CheckMethod { Between, Greater, Less };
  FloatLabelFilter(std::string name, std::string field, std::vector<float> targets, std::string_view method);

 private:
  bool Passes(const float& value) const override;
};

// Ignores letter case; an empty label fails.
class StringLabelFilter final : public UserLabelFilter<std::string> {
 public:
  enum class CheckMethod { Full, LabelContainTarget, TargetContainLabel, LabelStartWithTarget, TargetStartWithLabel };
  StringLabelFilter(std::string name, std::string field, std::vector<std::string> targets, std::string_view method);

 private:
  bool Passes(const std::string& value) const override;
  bool Matches(const std::string& label, const std::string& target) const;
};

}  // namespace data
