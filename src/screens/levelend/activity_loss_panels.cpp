/*
 * Prepares one hidden panel per possible loss, then shows those that match the player's running
 * activities. Build creates the nodes once, and Fill later asks the activities service which apply
 * and returns them as a list for the carousel. The medal and road panels are filled by the widgets
 * service, the gold-block panel here.
 */
#include "screens/levelend/activity_loss_panels.h"

#include "engine/services.h"
#include "play/flow/game_manager.h"
#include "play/ports/activities_port.h"
#include "screens/levelend/panel_carousel.h"
#include "screens/ports/level_end_widgets_port.h"
#include "shell/kit/kit.h"
#include "shell/language/language_extend.h"

namespace screens {

namespace kit = shell::kit;
using engine::SceneObject;

ActivityLossPanels ActivityLossPanels::Build(SceneObject& window) {
  const glm::vec2 size = window.Rect()->Size();
  // Each panel takes the window's full size and stays inactive off stage until Fill picks it.
  const auto panel = [&](const char* name) {
    SceneObject* node = kit::Node(window, name, {PanelCarousel::kOffStage, 0, size.x, size.y});
    node->SetActive(false);
    return node;
  };
  ActivityLossPanels panels;
  panels.medalTipOne = panel("MedalTipOne");
  panels.medalTipTwo = panel("MedalTipTwo");
  panels.goldBlockRoot = panel("GoldBlocks");
  panels.roadToRichesRoot = panel("RoadToRiches");

  auto* block = kit::Picture(panels.goldBlockRoot, "Block", kit::ButtonSprite(kit::Tone::Yellow), {0, 45, 140, 140});
  panels.goldBlockCountText = kit::Label(block, "Count", "", {0, 6, 120, 90}, kit::Outlined(60));
  panels.goldBlockText = kit::Label(panels.goldBlockRoot, "Text", "", {0, -80, size.x - 40, 80});
  return panels;
}

// An empty result means that no activity is at stake. Panels are switched on here but not off
// again, so a second call would leave earlier ones visible.
std::vector<SceneObject*> ActivityLossPanels::Fill() const {
  auto& activities = engine::Service<play::ActivitiesPort>();
  auto& widgets = engine::Service<LevelEndWidgetsPort>();
  std::vector<SceneObject*> shown;
  const auto show = [&shown](const engine::Handle<SceneObject>& panel) -> SceneObject& {
    panel->SetActive(true);
    return *shown.emplace_back(panel.Get());
  };
  if (activities.IsShowMedalsTip(play::GameManager::Instance().CurrentLevel())) {
    // The first panel is shown in its own statement because C++ does not fix the order in which
    // arguments are evaluated; two show calls in one argument list could swap the turns.
    SceneObject& one = show(medalTipOne);
    widgets.ShowMedalFailTips(one, show(medalTipTwo));
  }
  // With 3 blocks both texts receive 3; with 0 the panel stays hidden and gets no turn.
  if (const int blocks = activities.GoldBlockCollectCount(); blocks > 0) {
    show(goldBlockRoot);
    shell::LanguageExtend::SetLKey(goldBlockText.Get(), "Language494", blocks);
    goldBlockCountText->SetText(std::to_string(blocks));
  }
  if (activities.IsRoadToRichesOpen()) widgets.ShowRoadFailInfo(show(roadToRichesRoot));
  return shown;
}

}  // namespace screens
