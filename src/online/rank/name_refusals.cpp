#include "online/rank/name_refusals.h"

#include "foundation/http/service_limits.h"
#include "foundation/http/service_texts.h"

namespace online {
namespace {

namespace texts = foundation::service_texts;

struct Keys {
  const char* length;
  const char* control;
  const char* blank;
};

const char* Refusal(std::string_view name, std::size_t limit, const Keys& keys) {
  const auto fault = texts::CheckName(name, limit);
  if (!fault) return nullptr;
  switch (*fault) {
    case texts::NameFault::Length:
      return keys.length;
    case texts::NameFault::Blank:
      return keys.blank;
    case texts::NameFault::NotUtf8:
    case texts::NameFault::Control:
      return keys.control;
  }
  return keys.control;
}

}  // namespace

const char* PlayerNameRefusal(std::string_view name) {
  return Refusal(name, foundation::service_limits::kPlayerName, {"Language3264", "Language3265", "Language3263"});
}

const char* TeamNameRefusal(std::string_view name) {
  return Refusal(name, foundation::service_limits::kTeamName, {"Language3250", "Language3267", "Language3266"});
}

std::string_view TypedName(std::string_view text) { return texts::IsBlank(text) ? text : texts::TrimBlanks(text); }

}  // namespace online
