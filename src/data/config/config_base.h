#pragma once
// The base of every table class (table_config.h) and constant class (const_config.h).
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "data/config/fields.h"

namespace data {

// A file name given as a template argument.
template <std::size_t N>
struct FileName {
  constexpr FileName(const char (&literal)[N]) { std::copy_n(literal, N, text); }
  char text[N]{};
};

class ConfigBase {
 public:
  virtual ~ConfigBase() = default;

  // Fills the object from the whole text of its file.
  virtual void ParseConfigure(std::string_view text) = 0;

  // The sink of every parse and look-up error: the engine's error log.
  static void LogError(const std::string& errorInfo);

 protected:
  // Reads each data line into `columns` (the members of a scratch row, cleared through `resetRow`) and calls
  // `addRow`, which answers false for a repeated key. A bad line is logged and left out.
  static void ParseTable(std::string_view file, std::string_view text, const FieldList& columns,
                         const std::function<void()>& resetRow, const std::function<bool()>& addRow);
  // Stores the value of every key that `keys` declares; a line with fewer than three cells discards the file.
  static void ParseConstants(std::string_view file, std::string_view text, const FieldList& keys);

  static void LogMissingRow(std::string_view file, const std::string& key);
  static void LogMissingRow(std::string_view file, int key);
};

}  // namespace data
