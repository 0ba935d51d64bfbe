#pragma once
// The values and names of an enumeration that lists them in a function of its own namespace:
//
//   inline EnumEntries<Fruit> EntriesOf(Fruit) { return {{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}}; }
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/text/parse.h"

namespace foundation {

template <class T>
using EnumEntries = std::map<T, std::string_view>;

// Only the type of the value passed matters. Lists are in ascending order of value.
class EnumExtend {
 public:
  template <class T>
  static int _length(T e) {
    return static_cast<int>(EntriesOf(e).size());
  }
  template <class T>
  static std::vector<T> _types(T e) {
    return ValuesAs<T>(e);
  }
  template <class T>
  static std::vector<int> _values(T e) {
    return ValuesAs<int>(e);
  }
  // Throws FormatError for an unknown name; case matters.
  template <class T>
  static T _type(T e, std::string_view name) {
    for (const auto& [value, valueName] : EntriesOf(e))
      if (valueName == name) return value;
    throw FormatError("\"" + std::string(name) + "\" names no value of the enumeration");
  }

 private:
  template <class Result, class T>
  static std::vector<Result> ValuesAs(T e) {
    std::vector<Result> values;
    for (const auto& entry : EntriesOf(e)) values.push_back(static_cast<Result>(entry.first));
    return values;
  }
};

}  // namespace foundation
