#pragma once
// What the loading chain asks of the sign-in. By default there is only the local save.
#include <functional>

#include "data/data_manager.h"

namespace shell {

class LoginPort {
 public:
  virtual ~LoginPort() = default;

  // Loads the local save and resumes a stored sign-in.
  virtual void Init() { data::DataManager::I().LoadLocalData(); }
  virtual bool InitEnded() const { return true; }
  // The handler opens (true) and closes (false) the waiting dialog around a platform sign-in.
  virtual void SetOpenMask(std::function<void(bool)> /*openMask*/) {}
  // `done` runs once the player's saved data has been read, or the sign-in has failed.
  virtual void LoginAsGuest(std::function<void()> done) { done(); }
};

}  // namespace shell
