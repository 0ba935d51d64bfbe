#pragma once
// The home screen's tab bar: it swaps the tab contents (shop, home, team, energy, ranking) in the middle with a slide.
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ui/image.h"
#include "foundation/events/event_subscriber.h"
#include "shell/widgets/m_button.h"

namespace screens {

class SceneMainBottom final : public engine::Component {
 public:
  static constexpr const char* kShopTab = "Prefabs/UI/Store/StoreLayer";
  static constexpr const char* kHomeTab = "Prefabs/UI/Home/SceneMainContent";
  static constexpr const char* kTeamTab = "Prefabs/UI/TradeUnion/TeamLayer";
  static constexpr const char* kEnergyTab = "Prefabs/UI/TradeUnion/GetEnergyLayer";
  static constexpr const char* kRankingTab = "Prefabs/UI/Ranking/RankingLayer";
  static constexpr float kSlideSeconds = 0.3f;

  struct Parts {
    engine::Handle<shell::MButton> homeBtn, btnShop, btnGetEnergy, laborUnionButton, rankingButton;
    engine::Handle<engine::SceneObject> tfContent, imgArrow, favoritesRedPoint;
  };

  // The live tab bar, or null.
  static SceneMainBottom* instance();

  explicit SceneMainBottom(Parts parts) : parts_(std::move(parts)) {}

  // The press handler of every tab button.
  void ClickBtn(shell::MButton* button);
  // Loads the current tab again, without a slide or messages.
  void UpdateLayerInfo();
  // Whether the tab exists.
  bool ClickBtnShop(shell::MButton* = nullptr) { return Press(parts_.btnShop); }
  bool ClickBtnHome(shell::MButton* = nullptr) { return Press(parts_.homeBtn); }
  bool ClickBtnTeam(shell::MButton* = nullptr) { return Press(parts_.laborUnionButton); }
  bool ClickBtnGetEnergy(shell::MButton* = nullptr) { return Press(parts_.btnGetEnergy); }
  void ClickBtnSetting(shell::MButton* button);

  shell::MButton* CurrentButton() const { return curBtn_.Get(); }
  engine::SceneObject* CurrentContent() const { return tfLayer_.Get(); }

  void OnCreated() override;
  void OnStarted() override;
  void OnDestroyed() override;

 private:
  bool Press(const engine::Handle<shell::MButton>& button);
  void Mark(shell::MButton& button);
  void Slide(engine::SceneObject* oldContent, engine::SceneObject* newContent, bool toRight, int endTag);

  Parts parts_;
  engine::Handle<shell::MButton> curBtn_;
  engine::Handle<engine::SceneObject> tfLayer_;
  std::string viewInfoCache_;
  foundation::EventSubscriber subscriber_;
};

// Hides each tab button whose content has no template, so that it is never switched to.
void HideTabsWithoutContent(const std::vector<shell::MButton*>& buttons);

}  // namespace screens
