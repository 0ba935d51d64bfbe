/*
 * Guards the list of appenders with a mutex and hands out copies of it. A reader can thus write to
 * the appenders without holding the lock while the list changes. An appender removed after a
 * snapshot stays alive in it and may still be written to.
 */
#include "foundation/logging/appender_list.h"

#include <algorithm>
#include <stdexcept>

#include "foundation/text/format.h"
#include "foundation/type_name.h"

namespace foundation {

void AppenderList::Add(std::shared_ptr<ILogAppender> appender) {
  if (!appender) throw std::invalid_argument("appender");
  const std::lock_guard lock(mutex_);
  // Compares pointers: two appenders of the same class may both be added, though the message names
  // the class.
  if (std::ranges::find(appenders_, appender) != appenders_.end()) {
    const ILogAppender& known = *appender;
    throw std::invalid_argument(Format("Appender {0} already registered.", FullTypeName(typeid(known))));
  }
  appenders_.push_back(std::move(appender));
}

void AppenderList::Remove(const std::shared_ptr<ILogAppender>& appender) {
  if (!appender) throw std::invalid_argument("appender");
  const std::lock_guard lock(mutex_);
  // An appender that is not in the list is ignored.
  std::erase(appenders_, appender);
}

std::vector<std::shared_ptr<ILogAppender>> AppenderList::Snapshot() const {
  const std::lock_guard lock(mutex_);
  return appenders_;
}

}  // namespace foundation
