/*
 * Puts recorders in place of five ports, each adding a short text per noted call to one shared
 * vector, so that a test can compare calls to different ports in the order they came. The
 * constructor provides all of them and then points each one at the list. Take hands out the notes
 * gathered so far and starts afresh.
 */
#pragma once
// Notes, in one list, what the game manager tells the features around it.
#include <string>
#include <vector>

#include "engine/services.h"
#include "foundation/text/format.h"
#include "play/ports/activities_port.h"
#include "play/ports/gift_port.h"
#include "play/ports/level_analytics_port.h"
#include "play/ports/level_booster_port.h"
#include "play/ports/progress_port.h"
#include "play/ports/win_dialogs_port.h"

namespace play {

// The recorders keep a pointer to this object's list, so the object has to stay alive and in place
// for as long as they can be called.
class RecordedPorts {
 public:
  RecordedPorts() {
    Record<ActivitiesPort, Activities>();
    Record<GiftPort, Gifts>();
    Record<LevelAnalyticsPort, Analytics>();
    Record<LevelBoosterPort, Boosters>();
    Record<ProgressPort, Progress>();
    // No dialog between the win and the victory dialog.
    engine::Provide<WinDialogsPort>(std::make_unique<WinDialogsPort>());
  }
  // The exchange leaves an empty list behind, so a second call returns just what was noted since
  // the first.
  std::vector<std::string> Take() { return std::exchange(calls_, {}); }

 private:
  struct Notes {
    template <class... Args>
    void Note(std::string_view format, const Args&... args) {
      calls->push_back(foundation::Format(format, args...));
    }
    // Null until Record sets it; a Note before that would dereference a null pointer.
    std::vector<std::string>* calls = nullptr;
  };
  struct Activities : ActivitiesPort, Notes {
    void AddBattlePassKey() override { Note("pass key"); }
    // Three stars are noted as "league 3".
    void AddStarLeaguePoints(int stars) override { Note("league {0}", stars); }
    void SetVictoriesData(bool isWin) override { Note(isWin ? "victories won" : "victories lost"); }
    void AddRoadToRichesProgress() override { Note("road on"); }
    void ClearRoadToRichesProgress() override { Note("road cleared"); }
  };
  struct Gifts : GiftPort, Notes {
    // The level number is left out of the note, so tests can't tell from it which level was
    // passed.
    void AddPassLevel(int) override { Note("gift level"); }
  };
  struct Analytics : LevelAnalyticsPort, Notes {
    void Level_Start(bool isRepeat) override { Note(isRepeat ? "start again" : "start new"); }
    void Level_Victory(bool) override { Note("victory"); }
    void Level_Fail(bool isTimeOut, bool track, float share) override {
      // The port's own version still runs, before the note is added. The share goes to it but not
      // into the text: a tracked time-out reads "fail time tracked", an untracked full board "fail
      // full".
      LevelAnalyticsPort::Level_Fail(isTimeOut, track, share);
      Note("fail {0}{1}", isTimeOut ? "time" : "full", track ? " tracked" : "");
    }
  };
  struct Boosters : LevelBoosterPort, Notes {
    void WinGame() override { Note("boosters won"); }
    void GameLose() override { Note("boosters lost"); }
  };
  struct Progress : ProgressPort, Notes {
    void UploadStarRank() override { Note("rank"); }
    void AddPigBankGold() override { Note("pig"); }
    void UpdateBackground() override { Note("background"); }
  };

  template <class Port, class Recorder>
  void Record() {
    // Provide answers with the recorder and not just its port interface, which is what makes calls
    // reachable here.
    engine::Provide<Port>(std::make_unique<Recorder>()).calls = &calls_;
  }

  std::vector<std::string> calls_;
};

}  // namespace play
