/*
 * The templates here are thin: each notes its element type and lets the values convert to JSON, so
 * that the printing itself is ordinary code in the source file. The vector methods differ only in
 * the layout they pass to PrintList, apart from LogList, which goes through LogArray. Everything
 * is static and shares one state, so the switch, the numbering and the stopwatch are common to all
 * callers.
 */
#pragma once
// Rich-text lines for the engine's console. Prints nothing until enabled.
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/type_name.h"

namespace foundation {

class MDebug {
 public:
  // The order is tied to the table of names in Message.
  enum class Color { green, black, blue, cyan, white, yellow, red };
  using Json = nlohmann::json;

  static bool enable();
  static void SetEnable(bool on);

  // Colour tags are innermost, then bold, then italic: "<i><b><color=red>text</color></b></i>". It
  // only builds the text and works whether or not printing is enabled.
  static std::string Message(const std::string& message, Color color, bool bold = false, bool italic = false);
  static std::string Space(int count);
  static std::string Character(int count, char unused = '=');
  static std::string Title(const std::string& title, int level = 0, Color color = Color::green);

  // The tags are added before Print checks the switch, so a call costs some formatting even while
  // printing is off.
  static void Log(const std::string& message, Color color = Color::green) { Print(Message(message, color)); }
  static void LogBold(const std::string& message, Color color = Color::green) { Print(Message(message, color, true)); }
  static void LogItalic(const std::string& message, Color color = Color::green);
  static void LogBoldItalic(const std::string& message, Color color = Color::green);
  // Numbered from 1.
  static void LogOne(const std::string& message, Color color = Color::green);
  static void LogError(const std::string&) {}
  static void LogWarning(const std::string&) {}
  static void LogTitle(const std::string&) {}

  // Values are anything that converts to JSON. An empty title stands for the type's name and " List".
  static std::string ObjectMessage(const Json& content);
  template <class T>
  static void LogObject(const T& content, Color color = Color::green) {
    // The type name, the line break and the fields go out as a single log message, unlike the
    // lists, which print several.
    Print(Message(TypeName(typeid(T)), color, true) + "\n" + ObjectMessage(content));
  }
  template <class T>
  static void LogArray(const std::vector<T>& values, const std::string& title = "") {
    PrintList(Layout::Rows, values, typeid(T), title);
  }
  template <class T>
  static void LogList(const std::vector<T>& values, const std::string& title = "") {
    // LogArray stays silent for an empty list, so only this yellow title appears; a filled list
    // gets its green title from PrintList.
    if (values.empty()) Print(Title(TitleOf(typeid(T), title), 0, Color::yellow));
    LogArray(values, title);
  }
  template <class T>
  static void LogList2(const std::vector<std::vector<T>>& values, const std::string& title = "") {
    // T is the element of the inner vectors, so the default title names that type and not the
    // row's.
    PrintList(Layout::Grid, values, typeid(T), title);
  }
  template <class T>
  static void LogLine(const std::vector<T>& values, const std::string& title = "") {
    PrintList(Layout::Line, values, typeid(T), title);
  }
  template <class T>
  static void LogObjects(const std::vector<T>& values, const std::string& title = "") {
    PrintList(Layout::Objects, values, typeid(T), title);
  }

  // There is a single start time, so a second call restarts the measurement for everyone.
  static void WatchRStart();
  // Milliseconds since WatchRStart.
  static int64_t WatchEnd();

 private:
  // Rows prints "0==>a", Grid prints "0,1==>b" for each cell, Line joins the values with commas,
  // and Objects lists the fields of each element under a title of its own.
  enum class Layout { Rows, Grid, Line, Objects };

  static void Print(const std::string& line);
  static std::string TitleOf(const std::type_info& type, const std::string& title);
  // Taking Json makes the vector convert at the call, even when printing is off. The conversion
  // loses the C++ type, which is why type is passed beside it.
  static void PrintList(Layout layout, const Json& values, const std::type_info& type, const std::string& title);
};

}  // namespace foundation
