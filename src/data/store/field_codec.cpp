// How each field type is kept in the key-value store: integers, floats and texts as themselves,
// flags as 1 or 0, everything else as JSON text.
#include "data/store/field_json.h"
#include "engine/engine.h"
#include "engine/kv_store.h"

namespace data {
namespace {

engine::KeyValueStore& KeyValues() { return engine::Engine::Current().Store(); }

// With `misfits`, a map keeps the members that fit.
template <class T>
std::optional<T> Decoded(const Json& json, std::vector<std::string>* misfits = nullptr) {
  // Decoding fills a fresh value, because a failed Decode may leave it half filled; the caller
  // gets a complete value or nothing.
  T value{};
  bool read = false;
  if constexpr (field_json::detail::IsMapOf<T>::value)
    read = field_json::Decode(json, value, misfits);
  else
    read = field_json::Decode(json, value);
  return read ? std::optional<T>(std::move(value)) : std::nullopt;
}

// Bridges the untyped FieldCodec calls to one C++ type. The void pointers must point to a T, since
// the casts check nothing at run time.
template <class T>
class Codec final : public FieldCodec {
 public:
  Json ToJson(const void* value) const override { return field_json::Encode(Typed(value)); }
  bool FromJson(const Json& json, void* value, std::vector<std::string>& misfits) const override {
    return Assign(Decoded<T>(json, &misfits), value);
  }
  bool Load(const std::string& key, void* value) const override { return Assign(Stored(key), value); }
  void Copy(const void* from, void* to) const override { *static_cast<T*>(to) = Typed(from); }

  GrantRead GrantsFromJson(const Json& json, void* value, std::optional<int> claimed) const override {
    GrantRead read;
    // The current value serves as the base, so a small record's absent or unreadable members keep
    // what they hold; an empty result changes nothing.
    Assign(field_json::DecodeGrants<T>(json, claimed, read, &Typed(value)), value);
    return read;
  }

  GrantRead LoadGrants(const std::string& key, void* value, std::optional<int> claimed) const override {
    if constexpr (kStoredAsText) {
      // Malformed text makes parse return a discarded value instead of throwing; it matches no
      // JSON kind, so it is reported as unreadable under the empty name.
      return GrantsFromJson(Json::parse(KeyValues().GetString(key), nullptr, false), value, claimed);
    } else {
      GrantRead read;
      // With claimed = 1, an unreadable int becomes 1 and a flag true, but a text cannot take a
      // number, so it stays as it was and unknown is set.
      if (!Assign(Stored(key), value)) Assign(field_json::detail::Unreadable<T>("", claimed, read), value);
      return read;
    }
  }

  void Store(const std::string& key, const void* value) const override {
    if constexpr (std::same_as<T, int> || std::same_as<T, bool>) {
      KeyValues().SetInt(key, Typed(value));
    } else if constexpr (std::same_as<T, float>) {
      KeyValues().SetFloat(key, Typed(value));
    } else if constexpr (std::same_as<T, std::string>) {
      KeyValues().SetString(key, Typed(value));
    } else {
      KeyValues().SetString(key, JsonText(ToJson(value)));
    }
  }

 private:
  static constexpr bool kStoredAsText =
      !std::same_as<T, int> && !std::same_as<T, bool> && !std::same_as<T, float> && !std::same_as<T, std::string>;

  static const T& Typed(const void* value) { return *static_cast<const T*>(value); }

  static bool Assign(std::optional<T> read, void* value) {
    if (read) *static_cast<T*>(value) = std::move(*read);
    return read.has_value();
  }

  static std::optional<T> Stored(const std::string& key) {
    if constexpr (std::same_as<T, int>) {
      return KeyValues().FindInt(key);
    } else if constexpr (std::same_as<T, bool>) {
      const auto number = KeyValues().FindInt(key);
      // A stored 1 is true; another number, such as 0 or 2, is false, and no number is a failed
      // read.
      return number ? std::optional(*number == 1) : std::nullopt;
    } else if constexpr (std::same_as<T, float>) {
      return KeyValues().FindFloat(key);
    } else if constexpr (std::same_as<T, std::string>) {
      return KeyValues().FindString(key);
    } else {
      // No misfits list is passed, so one bad entry fails a whole stored map.
      return Decoded<T>(Json::parse(KeyValues().GetString(key), nullptr, false));
    }
  }
};

}  // namespace

// ensure_ascii is off, which leaves non-ASCII characters as UTF-8; the replace handler keeps dump
// from throwing on invalid bytes.
std::string JsonText(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string JsonText(const FieldCodec& codec, const void* value) { return JsonText(codec.ToJson(value)); }

template <class T>
const FieldCodec& CodecOf() {
  // One instance per type that lasts until program exit, so a FieldInfo can hold a reference to
  // it.
  static const Codec<T> kCodec;
  return kCodec;
}

// The template body is visible in this file alone, so a new field type needs a line here or its
// users fail to link.
template const FieldCodec& CodecOf<int>();
template const FieldCodec& CodecOf<int64_t>();
template const FieldCodec& CodecOf<float>();
template const FieldCodec& CodecOf<bool>();
template const FieldCodec& CodecOf<std::string>();
template const FieldCodec& CodecOf<foundation::DateTime>();
template const FieldCodec& CodecOf<CountById>();
template const FieldCodec& CodecOf<CountByName>();
template const FieldCodec& CodecOf<TimeById>();
template const FieldCodec& CodecOf<std::vector<int>>();
template const FieldCodec& CodecOf<std::vector<float>>();
template const FieldCodec& CodecOf<std::vector<std::string>>();
template const FieldCodec& CodecOf<std::vector<PlayerInfo>>();
template const FieldCodec& CodecOf<WinningStreakRankingData>();

}  // namespace data
