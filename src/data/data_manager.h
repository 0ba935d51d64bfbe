#pragma once
#include <string>

#include "data/store/dispatch_servlet.h"

namespace data {

// The registry of the player's records and the operations on all of them.
class DataManager final : public IDispatchServlet {
 public:
  static DataManager& I();

  // The signed-in player's bearer token. Never log it.
  std::string sToken;

  void LoadLocalData();
  // Initial values, in memory only.
  void InitLocalDataAll();
  void DelLocalDataAll();
  void WriteLocalDataAll();

  // Signs out of the data service.
  void CLearData();
  // Deletes the uploads that wait in local storage for that player.
  void ClearStoredQueues(const std::string& userId);
};

}  // namespace data
