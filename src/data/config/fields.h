#pragma once
// CONFIG_FIELDS declares the columns of a row, or the keys of a constant class, once: each (type, Name) pair
// becomes a public member and an entry of the list that the parser fills. Types are those of cells.h.
#include <string_view>
#include <vector>

#include "data/config/cells.h"

namespace data {

// One member of one object, by name.
class Field {
 public:
  template <class T>
  Field(std::string_view name, T& member)
      : name_(name),
        member_(&member),
        parse_([](std::string_view text, void* target) { return ParseCell(text, *static_cast<T*>(target)); }) {}

  std::string_view Name() const { return name_; }
  bool Parse(std::string_view text) const { return parse_(text, member_); }

 private:
  std::string_view name_;
  void* member_;
  bool (*parse_)(std::string_view, void*);
};

using FieldList = std::vector<Field>;

}  // namespace data

#define CONFIG_FIELDS(first, ...)                              \
  CONFIG_EACH(CONFIG_MEMBER, first __VA_OPT__(, ) __VA_ARGS__) \
  const auto& FirstField() const { return CONFIG_NAME first; } \
  ::data::FieldList Fields() { return {CONFIG_EACH(CONFIG_ENTRY, first __VA_OPT__(, ) __VA_ARGS__)}; }

#define CONFIG_MEMBER(type, name) type name{};
#define CONFIG_ENTRY(type, name) ::data::Field(#name, name),
#define CONFIG_NAME(type, name) name

// Applies a macro to each parenthesised argument (up to 64), rescanning once per argument.
#define CONFIG_EACH(macro, ...) CONFIG_SCAN64(CONFIG_EACH_STEP(macro, __VA_ARGS__))
#define CONFIG_EACH_STEP(macro, pair, ...) macro pair __VA_OPT__(CONFIG_EACH_AGAIN CONFIG_PARENS(macro, __VA_ARGS__))
#define CONFIG_EACH_AGAIN() CONFIG_EACH_STEP
#define CONFIG_PARENS ()
#define CONFIG_SCAN64(...) CONFIG_SCAN16(CONFIG_SCAN16(CONFIG_SCAN16(CONFIG_SCAN16(__VA_ARGS__))))
#define CONFIG_SCAN16(...) CONFIG_SCAN4(CONFIG_SCAN4(CONFIG_SCAN4(CONFIG_SCAN4(__VA_ARGS__))))
#define CONFIG_SCAN4(...) CONFIG_SCAN1(CONFIG_SCAN1(CONFIG_SCAN1(__VA_ARGS__)))
#define CONFIG_SCAN1(...) __VA_ARGS__
