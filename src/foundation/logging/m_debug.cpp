/*
 * Builds rich-text lines and sends them to the engine's log. The logging methods wrap their text
 * with Message and pass it to Print, the one place that writes and that checks the switch. Lists
 * arrive as JSON arrays and share PrintList, which picks the form of each element by layout. The
 * switch, the line number and the stopwatch start live in one State service.
 */
#include "foundation/logging/m_debug.h"

#include <algorithm>
#include <array>

#include "engine/log.h"
#include "engine/services.h"
#include "engine/time.h"
#include "foundation/text/format.h"

namespace foundation {
namespace {

struct State {
  bool enable = false;
  int numberedLines = 0;
  double watchStart = 0;
};

// Strings are taken as they are, since dump() would put them in quotes and escape them.
std::string ValueText(const MDebug::Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

bool MDebug::enable() { return engine::Service<State>().enable; }

void MDebug::SetEnable(bool on) { engine::Service<State>().enable = on; }

std::string MDebug::Message(const std::string& message, Color color, bool bold, bool italic) {
  // Indexed by Color, so the names must stay in the order of the enum.
  constexpr std::array kNames{"green", "black", "blue", "cyan", "white", "yellow", "red"};
  std::string text = Format("<color={0}>{1}</color>", kNames.at(static_cast<std::size_t>(color)), message);
  if (bold) text = Format("<b>{0}</b>", text);
  return italic ? Format("<i>{0}</i>", text) : text;
}

// A negative count gives an empty string; converted to an unsigned size it would ask for a huge
// one.
std::string MDebug::Space(int count) { return std::string(std::max(count, 0), ' '); }

std::string MDebug::Character(int count, char) { return std::string(std::max(count, 0), '='); }

std::string MDebug::Title(const std::string& title, int level, Color color) {
  // The bars shrink by two for each level as the indent grows: level 1 gives 2 spaces and 14 signs
  // on either side of the title. From level 8 on there are no bars.
  return Message(Format("{0}{1}{2}{1}", Space(2 * level), Character(16 - 2 * level), title), color);
}

void MDebug::LogItalic(const std::string& message, Color color) { Print(Message(message, color, false, true)); }

void MDebug::LogBoldItalic(const std::string& message, Color color) { Print(Message(message, color, true, true)); }

void MDebug::LogOne(const std::string& message, Color color) {
  // The switch is checked here as well as in Print, so that the number does not advance while
  // printing is off.
  if (enable()) Log(Format("{0}  {1}", ++engine::Service<State>().numberedLines, message), color);
}

std::string MDebug::ObjectMessage(const Json& content) {
  std::string text;
  // An array works too: items() then gives the indexes as names.
  for (const auto& [name, value] : content.items())
    text += Space(4) + Message(name + " : ", Color::green, true) + ValueText(value) + "\n";
  return text;
}

void MDebug::WatchRStart() { engine::Service<State>().watchStart = engine::MonotonicSeconds(); }

int64_t MDebug::WatchEnd() {
  // The fraction is cut off, so 1.2345 seconds give 1234.
  return static_cast<int64_t>((engine::MonotonicSeconds() - engine::Service<State>().watchStart) * 1000);
}

void MDebug::Print(const std::string& line) {
  if (enable()) engine::Log::Info(line);
}

std::string MDebug::TitleOf(const std::type_info& type, const std::string& title) {
  return title.empty() ? TypeName(type) + " List" : title;
}

void MDebug::PrintList(Layout layout, const Json& values, const std::type_info& type, const std::string& title) {
  // An empty list prints nothing, not even its title; LogList adds a title for that case.
  if (values.empty()) return;
  Print(Title(TitleOf(type, title)));
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    switch (layout) {
      case Layout::Rows:
        Print(Format("{0}==>{1}", i, ValueText(values[i])));
        break;
      case Layout::Grid:
        for (std::size_t j = 0; j < values[i].size(); ++j)
          Print(Format("{0},{1}==>{2}", i, j, ValueText(values[i][j])));
        break;
      case Layout::Line:
        // Line only collects here and is printed after the loop; 1, 2 and 3 become "1,2,3," with
        // the last comma kept.
        line += ValueText(values[i]) + ",";
        break;
      case Layout::Objects:
        Print(Title(Format("{0}_{1}", TypeName(type), i), 1));
        Print(ObjectMessage(values[i]));
        break;
    }
  }
  if (layout == Layout::Line) Print(line);
  Print(Title("End"));
}

}  // namespace foundation
