#pragma once
// The app-start bookkeeping: open count, play days, the daily and start events and the user properties.

namespace platform {

class LogEventLogin {
 public:
  // Runs at every loading run: a reload counts an open.
  static void Init();

 private:
  static void NewDay();
  static void SendUserProperties();
  static void SetLoginFixDays();
};

}  // namespace platform
