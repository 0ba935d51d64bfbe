#pragma once
// Chooses the revive that the failure dialog offers.
#include <map>
#include <vector>

#include "foundation/singletons/singleton.h"
#include "play/flow/revive_config.h"

namespace play {

class ReviveManager : public foundation::Singleton<ReviveManager> {
 public:
  using Rows = std::vector<const Revive*>;

  void InitData();
  // The row to offer after `times` gold revives in the running level. An empty table is reported
  // and gives null.
  const Revive* GetReviveInfo(int times) const;
  // The rows of the largest or the smallest revive count.
  Rows GetValueInDictionary(bool biggest) const;
  static const Revive* GetRandomReviveInList(const Rows& list);

 private:
  std::map<int, Rows> reviveDictionary_;
};

}  // namespace play
