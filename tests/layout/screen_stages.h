#pragma once
// How the layout check brings up each screen and dialog: through the game's own openers, in a game whose
// player has the largest counts and the longest texts (see player_at_limits.h), signed in to the local game
// service whose lists are full (see service_rows.h). Every template built for the canvas is shown by a stage, as the
// part of a screen or dialog that a player meets it in.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

namespace layout {

// Long enough for entry animations, counters and deferred layouts to finish.
inline constexpr double kSettleSeconds = 2;
// Less than a tip shows for.
inline constexpr double kTipSeconds = 0.5;

// Where a stage starts: on the home screen with nothing open over it, or in a level being played.
enum class Where { Home, Level };

// Runs the game on for that many seconds of game time.
using Wait = std::function<void(double seconds)>;

struct Stage {
  std::string path;  // the template that is checked
  Where where;
  // Opens it as the game does and answers the node to check; null when it did not open.
  std::function<engine::SceneObject*(const Wait& wait)> open;
  // Game time between the opening and the check.
  double settleSeconds = kSettleSeconds;
  // Takes away what the opening made that the layers do not close.
  std::function<void()> close = nullptr;
  // Above 0: in that level, or at its win, of a player who began at the first level (see EarlyLevelStages).
  int level = 0;
};

// By the folders of the game that own the screens.
std::vector<Stage> HomeStages();
std::vector<Stage> ShellAndEconomyStages();
std::vector<Stage> StoreStages();
std::vector<Stage> ActivityStages();
std::vector<Stage> OnlineStages();
// The team and ranking screens with their lists filled by the local game service.
std::vector<Stage> ServiceStages();
std::vector<Stage> LevelStages();
// What only the first levels show, in the order a new player meets it: the tutorial, locked shelves, shelves that
// count their deliveries, the goods' unlocks and the rating's request.
std::vector<Stage> EarlyLevelStages();

// The node of the content that a layer shows now; null when it shows none.
engine::SceneObject* ContentOf(int layer);
// Presses the button at the end of that path ("MainScene/Top/Store") as a tap would; false when there is none.
bool Press(std::string_view pathEnd);
// Waits in steps of a frame until the condition holds, at most that long; whether it held.
bool WaitUntil(const Wait& wait, const std::function<bool()>& condition, double maxSeconds = 5);

}  // namespace layout
