#pragma once
// The app-start bookkeeping: open count, play days, the daily and start events and the user properties.

namespace platform {

class LogEventLogin {
 public:
  // The local key beside AdsData.lastLoginDay (a day of the year) that holds its year.
  static constexpr const char* kLastLoginYearKey = "AdsData.lastLoginYear";

  // Runs at every loading run: a reload counts an open.
  static void Init();

 private:
  static void NewDay();
  static void SendUserProperties();
  static void SetLoginFixDays();
};

}  // namespace platform
