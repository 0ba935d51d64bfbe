#pragma once
// The analytics events of a level; each goes to the event builder (data::AnalyticsPort).
#include <string>

namespace play {

class LevelAnalyticsPort {
 public:
  virtual ~LevelAnalyticsPort() = default;

  virtual void Level_Start(bool isRepeat);
  virtual void AF_Level(int level);
  virtual void FB_Adjust_Level(int level);
  virtual void Level_generate(int modelNum, bool isRepeat);
  virtual void Good_Eliminate(bool isHint);
  virtual void Level_Victory(bool isAll);
  // Adds 1 to the player's LevelFailCount.
  virtual void Level_Fail(bool isTimeOut, bool trackTimeReaming, float timeReamingPercent);
  // Adds 1 to the player's TotalReviveCount.
  virtual void Level_Revive(const std::string& type, int count);
  virtual void FB_Adjust_Revive(int num);
  virtual void Level_Quit();
  virtual void Level_GamePause();
  virtual void Level_GamePauseClose(const std::string& how);
};

}  // namespace play
