#pragma once
// What the merge after a sign-in asks of the screens and of the features.
#include <functional>
#include <string>

namespace data {

class Account;
class Bag;
class User;

class AccountSyncPort {
 public:
  // Valid during the call only.
  struct Side {
    const Account& account;
    const User& user;
    const Bag& bag;
  };

  virtual ~AccountSyncPort() = default;

  virtual void ReloadAudioSwitches() {}
  virtual void CloseWaiting() {}
  virtual void ShowTip(const std::string& /*languageKey*/) {}
  // Lets the player choose a side. Like a dismissed dialog, the default never answers: the device's data stays.
  virtual void OpenComparison(const Side& /*server*/, const Side& /*device*/,
                              std::function<void(bool takeServer)> /*callback*/) {}
};

class MergedFeaturesPort {
 public:
  virtual ~MergedFeaturesPort() = default;

  // The league manager re-reads its issue without an ending dialog, then its rank row and its opponents.
  virtual void RefreshStarLeague() {}
  virtual void RebuildAdRewardBoxes() {}
};

}  // namespace data
