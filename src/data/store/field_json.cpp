/*
 * Converts field values to and from JSON under one rule set per type. The small records share a
 * visitor that pairs JSON names with members, so encoding, strict decoding and the grant read work
 * from a single member list. Strict decoding gives up on a record at the first misfit, while the
 * grant read keeps what it can and notes the rest in GrantRead.
 */
#include "data/store/field_json.h"

#include <cmath>

#include "foundation/text/format.h"
#include "foundation/time/date_text.h"

namespace data::field_json {
namespace {

// Calls visit(name, member) for each member of a small record.
template <class T, class Visit>
void VisitMembers(T& value, Visit visit) {
  // WinningStreakRankingData takes the else branch; T may be const, as encoding passes a const
  // value.
  if constexpr (std::same_as<std::remove_const_t<T>, PlayerInfo>) {
    visit("Name", value.Name);
    visit("Point", value.Point);
  } else {
    visit("StartTime", value.StartTime);
    visit("EndTime", value.EndTime);
    visit("State", value.State);
    visit("Medals", value.Medals);
    visit("WinningStreakCount", value.WinningStreakCount);
    visit("MaxWinningStreakCount", value.MaxWinningStreakCount);
    visit("Integral", value.Integral);
    visit("ActivateTime", value.ActivateTime);
    visit("LastAIAddMedalsTime", value.LastAIAddMedalsTime);
    visit("FailLevel", value.FailLevel);
    visit("InGameEndLevel", value.InGameEndLevel);
    visit("AIsMedals", value.AIsMedals);
  }
}

template <class T>
Json EncodeMembers(const T& value) {
  Json json = Json::object();
  VisitMembers(value, [&](const char* name, const auto& member) { json[name] = Encode(member); });
  return json;
}

template <class T>
bool DecodeMembers(const Json& json, T& out) {
  if (!json.is_object()) return json.is_null();
  bool ok = true;
  VisitMembers(out, [&](const char* name, auto& member) {
    // An absent member keeps its value, and after the first misfit the short-circuit leaves the
    // remaining members undecoded.
    if (const auto found = json.find(name); found != json.end()) ok = ok && Decode(*found, member);
  });
  return ok;
}

template <class To, class From>
bool Narrow(From value, To& out) {
  // Written before the check, so on false out may hold a changed number: 3000000000 does not fit
  // an int.
  out = static_cast<To>(value);
  return std::in_range<To>(value);
}

}  // namespace

// Through the float's shortest text, so that 0.1f is written 0.1.
Json Encode(float value) { return foundation::TryParseDouble(foundation::ToText(value)).value_or(value); }
Json Encode(const foundation::DateTime& value) { return foundation::ToIsoText(value); }
Json Encode(const PlayerInfo& value) { return EncodeMembers(value); }
Json Encode(const WinningStreakRankingData& value) { return EncodeMembers(value); }

bool Decode(const Json& json, int64_t& out) {
  // Handled apart because a signed get would wrap a value above the int64_t maximum instead of
  // failing.
  if (json.is_number_unsigned()) return Narrow(json.get<uint64_t>(), out);
  if (json.is_number_float()) {
    constexpr double kLargestExact = 9007199254740992.0;
    const double value = json.get<double>();
    // 5.0 passes as 5 and 5.5 is refused. Beyond 2^53 a double skips integers, so the number may
    // already have been rounded.
    if (value != std::trunc(value) || std::abs(value) > kLargestExact) return false;
  }
  if (!json.is_number()) return false;
  out = json.get<int64_t>();
  return true;
}

bool Decode(const Json& json, int& out) {
  int64_t wide = 0;
  return Decode(json, wide) && Narrow(wide, out);
}

bool Decode(const Json& json, float& out) {
  if (!json.is_number()) return false;
  out = json.get<float>();
  // 1e300 is a valid JSON number but overflows a float to infinity, which is refused.
  return std::isfinite(out);
}

bool Decode(const Json& json, bool& out) {
  // 1 reads as true and 0 or 2 as false; 1.0 is refused, being a float.
  if (!json.is_boolean() && !json.is_number_integer()) return false;
  out = json.is_boolean() ? json.get<bool>() : json == 1;
  return true;
}

bool Decode(const Json& json, std::string& out) {
  if (!json.is_string()) return json.is_null();
  out = json.get<std::string>();
  return true;
}

bool Decode(const Json& json, foundation::DateTime& out) {
  const auto time = json.is_string() ? foundation::TryParseDateTime(json.get<std::string>()) : std::nullopt;
  if (time) out = *time;
  return time.has_value();
}

namespace {

template <class T>
std::optional<T> DecodeMembersGrants(const Json& json, const T* base, GrantRead& read) {
  T out = base ? *base : T{};
  if (!json.is_object()) {
    if (json.is_null()) return out;
    read.unreadable.emplace_back();
    read.unknown = true;
    return std::nullopt;
  }
  VisitMembers(out, [&](const char* name, auto& member) {
    const auto found = json.find(name);
    if (found == json.end()) return;
    GrantRead inner;
    // Members get no claimed value, so an unreadable number keeps its base value and sets unknown.
    // A bad Medals is named "Medals"; a bad entry 7 of AIsMedals is named "AIsMedals.7" and left
    // out of the map.
    auto value = DecodeGrants<std::remove_cvref_t<decltype(member)>>(*found, std::nullopt, inner);
    if (value) member = std::move(*value);
    for (const std::string& entry : inner.unreadable)
      read.unreadable.push_back(entry.empty() ? std::string(name) : std::string(name) + "." + entry);
    read.unknown = read.unknown || inner.unknown;
  });
  return out;
}

}  // namespace

std::optional<PlayerInfo> DecodeObjectGrants(const Json& json, const PlayerInfo* base, GrantRead& read) {
  return DecodeMembersGrants(json, base, read);
}

std::optional<WinningStreakRankingData> DecodeObjectGrants(const Json& json, const WinningStreakRankingData* base,
                                                           GrantRead& read) {
  return DecodeMembersGrants(json, base, read);
}

// Here one misfit member fails the record, unlike in DecodeObjectGrants.
bool Decode(const Json& json, PlayerInfo& out) { return DecodeMembers(json, out); }
bool Decode(const Json& json, WinningStreakRankingData& out) { return DecodeMembers(json, out); }

}  // namespace data::field_json
