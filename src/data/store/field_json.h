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

// A member that does not fit is left out and its key added to `misfits`; without that list it fails the map.
template <class K, class V>
bool Decode(const Json& json, std::map<K, V>& out, std::vector<std::string>* misfits) {
  if (!json.is_object()) return json.is_null();
  for (const auto& [text, value] : json.items()) {
    std::optional<K> key;
    if constexpr (std::same_as<K, int>)
      key = foundation::TryParseInt(text);
    else
      key = text;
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

}  // namespace data::field_json
