#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

namespace data {

// One identifier space for every resource and prop.
enum class PropID : int {
  Money = 0,
  Star = 1,
  Energy = 2,
  Hint = 10,
  Freeze = 11,
  Magic = 12,
  Refresh = 13,
  ExtraTime = 14,
  ShoppingCar = 17,
  StarDouble = 18,
  AdFree = 20,
  EnergyTime = 21,  // minutes of unlimited energy
  Resurgence = 22,
};

inline constexpr std::array<std::pair<PropID, std::string_view>, 13> kPropNames{{
    {PropID::Money, "Money"},
    {PropID::Star, "Star"},
    {PropID::Energy, "Energy"},
    {PropID::Hint, "Hint"},
    {PropID::Freeze, "Freeze"},
    {PropID::Magic, "Magic"},
    {PropID::Refresh, "Refresh"},
    {PropID::ExtraTime, "ExtraTime"},
    {PropID::ShoppingCar, "ShoppingCar"},
    {PropID::StarDouble, "StarDouble"},
    {PropID::AdFree, "AdFree"},
    {PropID::EnergyTime, "EnergyTime"},
    {PropID::Resurgence, "Resurgence"},
}};

// The prop's name ("Money"); the decimal number for a value without one.
inline std::string ToString(PropID id) {
  for (const auto& [value, name] : kPropNames) {
    if (value == id) return std::string(name);
  }
  return std::to_string(static_cast<int>(id));
}

}  // namespace data
