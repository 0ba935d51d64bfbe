#pragma once
// The packs whose purchase AppsFlyer ("af_" + name, on the first play day) and Facebook ("fb_" + name) hear of by
// name, keyed by store id. The data checks hold each id to a catalogue entry of the kind it names.
#include <array>
#include <string_view>

namespace platform {

enum class PackKind {
  Novice,       // a gift offer for beginners
  NoAds,        // grants ad removal
  Bundle,       // gold and at least two kinds of props
  HintSpecial,  // the hint pack offered when the hints run out
  Pig,          // the pig bank's gold
};

struct NamedPack {
  int storeId;
  std::string_view name;
  PackKind kind;
};

inline constexpr std::array<NamedPack, 5> kNamedPacks = {{
    {1, "novicespecialpack_2.99", PackKind::Novice},
    {2, "removeadspack_9.99", PackKind::NoAds},
    {101, "bigbundle_6.99", PackKind::Bundle},
    {123, "hintspecialpackage_12.99", PackKind::HintSpecial},
    {122, "goldpig_4.99", PackKind::Pig},
}};

// The entry of that store id, or null.
constexpr const NamedPack* FindNamedPack(int storeId) {
  for (const NamedPack& pack : kNamedPacks)
    if (pack.storeId == storeId) return &pack;
  return nullptr;
}

}  // namespace platform
