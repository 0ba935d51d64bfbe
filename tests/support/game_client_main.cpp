// One player's game on a headless engine, booted like RunningGame with its own data folder (so its own device id
// and token), driven by one command per line of standard input, each answered by one JSON line:
//   click PATH          presses the button at the node whose path ends so ({"ok":false} without one);
//                       "PATH[n]" is the n-th such node in the order of the tree, "PATH{TEXT}" one with that label
//   type PATH TEXT      sets the input's text and ends the edit
//   run SECONDS         game time at 60 frames a second; replies are awaited in no game time
//   press PATH          as click, but answers at once: the requests the press sent are on their way, unread
//   tap PATH            a finger's touch at the node's centre, through whatever lies over it, answered at once;
//                       {"reached": whether the touch came to that node, "hit": the name of the node it met}
//   frames SECONDS      game time at 60 frames a second; replies are taken as they come, none awaited
//   text PATH           {"text": the label's text}
//   shown PATH          {"shown": whether the node is there and shows}
//   gold N              the player's gold becomes N, as a grant would make it
//   state               user id, device id, gold, energy, team status, team page, AddTeamTime
//   shot NAME           with TROVIX_SHOTS_DIR set, the screen as it stands, drawn in a 720x1280 window on a
//                       virtual display and kept there as NAME.png; without it nothing is drawn
//   quit
// Arguments: --service URL [--data-dir DIR] and, for a player's first start, --passed-level N --gold G --energy E
// --name NAME [--seen-guides 1]; without them the records stay as they are in DIR.
#include <cstdlib>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>

#include "data/db.h"
#include "data/prop_id.h"
#include "data/records/account.h"
#include "data/records/bag.h"
#include "data/records/battle_pass.h"
#include "data/records/team.h"
#include "engine/device.h"
#include "engine/engine.h"
#include "engine/settings.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "online/team/team_data_mgr.h"
#include "online/team_screens/team_layer.h"
#include "screens/home/scene_main_bottom.h"
#include "shell/widgets/m_button.h"
#include "support/game_service.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/screen_shots.h"
#include "support/web_wait.h"

namespace {

using namespace testing_support;
using data::DB;
using nlohmann::json;

void Say(const json& reply) { std::cout << reply.dump() << std::endl; }

std::string TeamPage() {
  screens::SceneMainBottom* bar = screens::SceneMainBottom::instance();
  engine::SceneObject* content = bar ? bar->CurrentContent() : nullptr;
  auto* layer = content ? content->GetComponent<online::TradeUnion::TeamLayer>() : nullptr;
  return layer && layer->lastPage ? layer->lastPage->Name() : std::string();
}

json State() {
  static const char* kStatuses[] = {"NoTeam", "Leader", "Member"};
  return {{"ok", true},
          {"userId", DB::Account().Userid()},
          {"deviceId", engine::Engine::Current().GetDevice().UniqueId()},
          {"gold", DB::Bag().GetProp(data::PropID::Money)},
          {"energy", DB::Bag().GetProp(data::PropID::Energy)},
          {"team", kStatuses[static_cast<int>(online::TeamDataMgr::I().GetTeamStatusType())]},
          {"page", TeamPage()},
          {"AddTeamTime", DB::Team().AddTeamTime()}};
}

// "PATH[n]" is the n-th of the nodes whose path ends so, in the order of the tree; "PATH{TEXT}" the last of them
// with a label of that text inside; "PATH" the last.
engine::SceneObject* Find(const std::string& path) {
  if (const auto brace = path.rfind('{'); brace != std::string::npos && path.back() == '}') {
    const std::string text = path.substr(brace + 1, path.size() - brace - 2);
    engine::SceneObject* match = nullptr;
    for (engine::SceneObject* node : FindNodes(path.substr(0, brace)))
      for (const engine::Text* label : node->GetComponentsInChildren<engine::Text>())
        if (label->GetText() == text) match = node;
    return match;
  }
  const auto open = path.rfind('[');
  if (open == std::string::npos || path.back() != ']') return FindNode(path);
  const std::vector<engine::SceneObject*> nodes = FindNodes(path.substr(0, open));
  const std::size_t index = std::stoul(path.substr(open + 1, path.size() - open - 2));
  return index < nodes.size() ? nodes[index] : nullptr;
}

json Press(const std::string& path, bool settle) {
  engine::SceneObject* node = Find(path);
  auto* button = node ? node->GetComponent<shell::MButton>() : nullptr;
  if (!button) return {{"ok", false}, {"error", "no button at " + path}};
  if (!button->Interactable()) return {{"ok", false}, {"error", "not interactable: " + path}};
  button->ClickSelf();
  if (settle) SettleWeb();
  return {{"ok", true}};
}

json Type(const std::string& path, const std::string& text) {
  engine::SceneObject* node = FindNode(path);
  auto* input = node ? node->GetComponent<engine::InputField>() : nullptr;
  if (!input) return {{"ok", false}, {"error", "no input at " + path}};
  input->SetText(text);
  input->onEndEdit.Invoke(text);
  SettleWeb();
  return {{"ok", true}};
}

json Tap(const std::string& path) {
  engine::SceneObject* node = Find(path);
  if (!node) return {{"ok", false}, {"error", "nothing at " + path}};
  const engine::PointerHit hit = engine::Service<engine::UiSystem>().Raycast(ScreenCenter(*node));
  const bool reached = Click(node);
  return {{"ok", true}, {"reached", reached}, {"hit", hit.node ? hit.node->Name() : std::string()}};
}

void Run(RunningGame& game, double seconds) {
  for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
    SettleWeb();
    game.Frames(1);
  }
  SettleWeb();
}

}  // namespace

int main(int argc, char** argv) {
  std::map<std::string, std::string> options;
  for (int i = 1; i + 1 < argc; i += 2) options[argv[i]] = argv[i + 1];
  const auto number = [&](const char* name) { return options.contains(name) ? std::stoi(options[name]) : 0; };
  // Sets what the test asks for; a player starting again keeps what they have.
  const auto setProps = [&] {
    if (options.contains("--gold")) DB::Bag().SetProp(data::ToString(data::PropID::Money), number("--gold"));
    if (options.contains("--energy")) DB::Bag().SetProp(data::ToString(data::PropID::Energy), number("--energy"));
  };
  try {
    // The window stands before the game, so that what the game loads is drawn in it.
    std::optional<ScreenShots> shots;
    if (std::getenv("TROVIX_SHOTS_DIR")) shots.emplace();
    RunningGame game({.passedLevel = number("--passed-level"),
                      .preset =
                          [&] {
                            setProps();
                            if (options.contains("--seen-guides")) DB::BattlePass().SetIsBeenGuided(true);
                            if (!options.contains("--name")) return;
                            DB::Account().SetName(options["--name"]);
                            DB::Account().SetIsEditorName(true);
                          },
                      .prepare =
                          [&] {
                            auto& settings = engine::Service<engine::Settings>();
                            settings.Set("ServiceUrl", options["--service"]);
                            settings.Set("ClientSecret", GameService::kClientSecret);
                            settings.Set("CommonServiceToken", GameService::kServiceToken);
                          },
                      .dataDir = options["--data-dir"]});
    Run(game, 1);
    // What the boot granted is replaced by what the test asks for.
    setProps();
    Say(State());
    for (std::string line; std::getline(std::cin, line);) {
      std::istringstream words(line);
      std::string command, path;
      words >> command >> path;
      if (command == "quit") break;
      if (command == "click" || command == "press") {
        Say(Press(path, command == "click"));
      } else if (command == "tap") {
        Say(Tap(path));
      } else if (command == "frames") {
        game.Seconds(std::stod(path));
        Say({{"ok", true}});
      } else if (command == "type") {
        std::string text;
        std::getline(words >> std::ws, text);
        Say(Type(path, text));
      } else if (command == "run") {
        Run(game, std::stod(path));
        Say({{"ok", true}});
      } else if (command == "text") {
        engine::SceneObject* node = Find(path);
        const engine::Text* label = node ? node->GetComponentInChildren<engine::Text>() : nullptr;
        Say({{"ok", label != nullptr}, {"text", label ? label->GetText() : std::string()}});
      } else if (command == "shown") {
        const engine::SceneObject* node = Find(path);
        Say({{"ok", node != nullptr}, {"shown", node && node->ActiveInTree()}});
      } else if (command == "gold") {
        DB::Bag().SetProp(data::ToString(data::PropID::Money), std::stoi(path));
        Say(State());
      } else if (command == "shot") {
        if (shots) shots->Take(path);
        Say({{"ok", true}, {"saved", shots.has_value()}});
      } else if (command == "state") {
        Say(State());
      } else {
        Say({{"ok", false}, {"error", "unknown command " + command}});
      }
    }
  } catch (const std::exception& error) {
    Say({{"ok", false}, {"error", error.what()}});
    return 1;
  }
  return 0;
}
