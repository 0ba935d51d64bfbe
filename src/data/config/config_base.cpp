/*
 * Parses the two CSV layouts, tables and constants. DataLines reduces a file to its data lines and
 * cells; ParseTable sends them through one scratch row, while ParseConstants indexes them by first
 * cell and then looks up the declared keys. Errors are logged with file and line.
 */
#include "data/config/config_base.h"

#include <map>

#include "engine/log.h"

namespace data {
namespace {

// The cells are views into the text owned by the DataLines object, so a line must not outlive it.
struct DataLine {
  int number;  // counted from 1 over the whole file
  std::vector<std::string_view> cells;
};

// The lines of a file that are neither empty nor header, type or comment lines.
class DataLines {
 public:
  // A UTF-8 byte order mark left in place would become part of the first cell or hide a leading
  // '#'.
  explicit DataLines(std::string_view text) : text_(text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text) {
    // Must happen before the split, because erasing characters later would shift the text under
    // the views.
    std::erase(text_, '\r');
    int number = 0;
    for (const std::string_view line : SplitCells(text_, '\n')) {
      ++number;
      if (line.empty() || line[0] == '\0' || line[0] == '#' || line[0] == '%' || line[0] == '$') continue;
      lines_.push_back({number, SplitCells(line, ',')});
    }
  }
  // Copied cells would still point into the text of the source object.
  DataLines(const DataLines&) = delete;
  DataLines& operator=(const DataLines&) = delete;

  auto begin() const { return lines_.begin(); }
  auto end() const { return lines_.end(); }

 private:
  std::string text_;
  std::vector<DataLine> lines_;
};

std::string Where(std::string_view file, const DataLine& line) {
  return "Config:" + std::string(file) + " line:" + std::to_string(line.number);
}

bool ParseField(std::string_view file, const DataLine& line, std::size_t column, const Field& field) {
  if (field.Parse(line.cells[column])) return true;
  ConfigBase::LogError("Can't parse \"" + std::string(line.cells[column]) + "\" " + Where(file, line) +
                       " column:" + std::to_string(column + 1) + " (" + std::string(field.Name()) + ")");
  return false;
}

void LogRepeatedKey(std::string_view file, const DataLine& line) {
  ConfigBase::LogError("Repeated key:" + std::string(line.cells[0]) + " " + Where(file, line));
}

}  // namespace

void ConfigBase::LogError(const std::string& errorInfo) { engine::Log::Error(errorInfo); }

void ConfigBase::LogMissingRow(std::string_view file, const std::string& key) {
  LogError("Can't get row data by key:" + key + " Config:" + std::string(file));
}

void ConfigBase::LogMissingRow(std::string_view file, int key) { LogMissingRow(file, std::to_string(key)); }

void ConfigBase::ParseTable(std::string_view file, std::string_view text, const FieldList& columns,
                            const std::function<void()>& resetRow, const std::function<bool()>& addRow) {
  // The temporary DataLines lives until the loop ends, which keeps the cells valid.
  for (const DataLine& line : DataLines(text)) {
    if (line.cells.size() != columns.size()) {
      LogError(std::string(file) + "列数与原配置不符 " + Where(file, line) +
               " columns:" + std::to_string(line.cells.size()) + " expected:" + std::to_string(columns.size()));
      continue;
    }
    // An empty cell is skipped below, so without the reset it would show the previous line's
    // value.
    resetRow();
    bool parsed = true;
    for (std::size_t i = 0; i < columns.size() && parsed; ++i)
      parsed = line.cells[i].empty() || ParseField(file, line, i, columns[i]);
    if (parsed && !addRow()) LogRepeatedKey(file, line);
  }
}

void ConfigBase::ParseConstants(std::string_view file, std::string_view text, const FieldList& keys) {
  const DataLines lines(text);
  std::map<std::string_view, const DataLine*> byKey;
  for (const DataLine& line : lines) {
    // Extra cells are accepted, so a description may contain commas. Too few end the parse before
    // the second loop has stored anything.
    if (line.cells.size() < 3) return LogError("CommonConst列数不符 " + Where(file, line));
    // The first of two lines with the same key wins, as emplace does not overwrite.
    if (!byKey.emplace(line.cells[0], &line).second) LogRepeatedKey(file, line);
  }
  // A declared key without a line keeps its value, which lets a second parse overlay a first.
  for (const Field& key : keys)
    if (const auto found = byKey.find(key.Name()); found != byKey.end()) ParseField(file, *found->second, 1, key);
}

}  // namespace data
