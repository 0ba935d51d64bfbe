#pragma once
#include <span>
#include <string>

namespace data {

struct UserLabelGetter;

// The labels that describe the player, and the values behind them that belong to the installation:
// no reset of the player's data touches those.
class UserLabelGetters {
 public:
  // Hands the present value of every label to the UserLabelManager.
  static void Fetch();
  // Every label with its value's type, in fetch order.
  static std::span<const UserLabelGetter> Getters();

  static std::string Campaign();
  // The first campaign stays.
  static void SetCampaign(const std::string& campaign);
  // "Per-5" to "Per-100"; empty until the first fetch draws it.
  static std::string Percentage();
  static void SetPercentage(const std::string& percentage);
  static bool Organic();
  static void SetOrganic(bool organic);
};

// Clears the labels, loads the groups, fetches the labels and matches the rule.
void RefreshUserLabels();

}  // namespace data
