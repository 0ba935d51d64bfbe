#pragma once
// The JSON forms of the field types. Decode is strict about kinds and ranges; null is the empty
// text, list, map or object.
#include <concepts>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include <nlohmann/json.hpp>
#include <utility>

#include "data/records/player_info.h"
#include "data/records/winning_streak_ranking_data.h"
#include "data/store/field.h"
#include "foundation/text/parse.h"
#include "foundation/time/date_time.h"

namespace data::field_json {

template <class T>
Json Encode(const T& value) {
  return value;
}
Json Encode(float value);
Json Encode(const foundation::DateTime& value);
Json Encode(const PlayerInfo& value);
Json Encode(const WinningStreakRankingData& value);

template <class T>
Json Encode(const std::vector<T>& list) {
  Json json = Json::array();
  for (const T& item : list) json.push_back(Encode(item));
  return json;
}

template <class K, class V>
Json Encode(const std::map<K, V>& map) {
  Json json = Json::object();
  for (const auto& [key, value] : map) {
    if constexpr (std::same_as<K, int>) {
      json[std::to_string(key)] = value;
    } else {
      json[key] = value;
    }
  }
  return json;
}

// Each takes a default-constructed `out`, which a failure may leave half filled.
bool Decode(const Json& json, int& out);
bool Decode(const Json& json, int64_t& out);
bool Decode(const Json& json, float& out);
bool Decode(const Json& json, bool& out);
bool Decode(const Json& json, std::string& out);
bool Decode(const Json& json, foundation::DateTime& out);
bool Decode(const Json& json, PlayerInfo& out);
bool Decode(const Json& json, WinningStreakRankingData& out);

template <class T>
bool Decode(const Json& json, std::vector<T>& out) {
  if (!json.is_array()) return json.is_null();
  for (const Json& item : json) {
    if (!Decode(item, out.emplace_back())) return false;
  }
  return true;
}

namespace detail {

// A map's key read from its member's name; none when it does not fit.
template <class K>
std::optional<K> MapKey(const std::string& text) {
  if constexpr (std::same_as<K, int>)
    return foundation::TryParseInt(text);
  else
    return text;
}

}  // namespace detail

// A member that does not fit is left out and its key added to `misfits`; without that list it fails the map.
template <class K, class V>
bool Decode(const Json& json, std::map<K, V>& out, std::vector<std::string>* misfits) {
  if (!json.is_object()) return json.is_null();
  for (const auto& [text, value] : json.items()) {
    const std::optional<K> key = detail::MapKey<K>(text);
    V decoded{};
    if (key && Decode(value, decoded)) {
      out[*key] = std::move(decoded);
    } else if (misfits) {
      misfits->push_back(text);
    } else {
      return false;
    }
  }
  return true;
}

template <class K, class V>
bool Decode(const Json& json, std::map<K, V>& out) {
  return Decode(json, out, nullptr);
}

// `base`, where given, is the value a small record's members are laid over.
template <class T>
std::optional<T> DecodeGrants(const Json& json, std::optional<int> claimed, GrantRead& read, const T* base = nullptr);

// The member-wise reads of the small records: an unreadable or absent member keeps its value in `base` (else its
// first value), and an unreadable one is named.
std::optional<PlayerInfo> DecodeObjectGrants(const Json& json, const PlayerInfo* base, GrantRead& read);
std::optional<WinningStreakRankingData> DecodeObjectGrants(const Json& json, const WinningStreakRankingData* base,
                                                           GrantRead& read);

namespace detail {

template <class T>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};
template <class T>
struct IsMapOf : std::false_type {};
template <class K, class V>
struct IsMapOf<std::map<K, V>> : std::true_type {};

// What an unreadable entry counts as, when that is given and fits the entry's type.
template <class E>
std::optional<E> Claimed(std::optional<int> claimed) {
  E value{};
  if (claimed && Decode(Json(*claimed), value)) return value;
  return std::nullopt;
}

// The entry `name` cannot be read: it takes the claimed value, or what it held becomes unknown.
template <class E>
std::optional<E> Unreadable(const std::string& name, std::optional<int> claimed, GrantRead& read) {
  read.unreadable.push_back(name);
  std::optional<E> value = Claimed<E>(claimed);
  if (!value) read.unknown = true;
  return value;
}

}  // namespace detail

template <class T>
std::optional<T> DecodeGrants(const Json& json, std::optional<int> claimed, GrantRead& read, const T* base) {
  T out{};
  if constexpr (detail::IsVector<T>::value) {
    if (!json.is_array()) return json.is_null() ? std::optional(out) : detail::Unreadable<T>("", std::nullopt, read);
    for (std::size_t i = 0; i < json.size(); ++i) {
      typename T::value_type item{};
      if (Decode(json[i], item)) {
        out.push_back(std::move(item));
      } else if (auto stand = detail::Unreadable<typename T::value_type>(std::to_string(i), claimed, read)) {
        out.push_back(std::move(*stand));
      }
    }
  } else if constexpr (detail::IsMapOf<T>::value) {
    if (!json.is_object()) return json.is_null() ? std::optional(out) : detail::Unreadable<T>("", std::nullopt, read);
    for (const auto& [text, value] : json.items()) {
      const std::optional<typename T::key_type> key = detail::MapKey<typename T::key_type>(text);
      typename T::mapped_type decoded{};
      if (!key) {
        detail::Unreadable<typename T::mapped_type>(text, std::nullopt, read);
      } else if (Decode(value, decoded)) {
        out[*key] = std::move(decoded);
      } else if (auto stand = detail::Unreadable<typename T::mapped_type>(text, claimed, read)) {
        out[*key] = std::move(*stand);
      }
    }
  } else if constexpr (std::same_as<T, PlayerInfo> || std::same_as<T, WinningStreakRankingData>) {
    return DecodeObjectGrants(json, base, read);
  } else {
    if (!Decode(json, out)) return detail::Unreadable<T>("", claimed, read);
  }
  return out;
}

}  // namespace data::field_json
