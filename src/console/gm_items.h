#pragma once
// The console's command list: one switch per command in one group, so that one command is selected.
#include <functional>
#include <memory>

#include "console/gm_info.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "shell/widgets/ui_grid_view.h"

namespace console {

class GMItem final : public engine::Component {
 public:
  engine::Handle<engine::Text> _title;
  engine::Handle<engine::SceneObject> _mask;  // shown while selected
  engine::Handle<engine::Toggle> _toggle;

  void SetInfo(GMType type);
  void OnSelected(bool isOn);
  GMType Type() const { return _gMType; }

  void OnStarted() override;

 private:
  void Show();

  GMType _gMType = GMType::Prop;
  const GMInfo* _gmInfo = nullptr;
  int _index = 0;
};

class GMItemsController final : public engine::Component {
 public:
  // Makes one item under the content.
  using ItemTemplate = std::function<GMItem*(engine::SceneObject& content)>;

  ItemTemplate item;
  engine::Handle<engine::ToggleGroup> toggleGroup;
  engine::Handle<engine::SceneObject> scrollContent;

  void CreateItems();
  void OnStarted() override { CreateItems(); }
};

// The list as a recycling grid; the console's template uses GMItemsController.
class GMGridController final : public engine::Component, public shell::UIGridViewController {
 public:
  GMGridController(shell::UIGridView* gridView, std::shared_ptr<engine::Template> itemTemplate)
      : item(std::move(itemTemplate)), _gridView(gridView) {}

  std::shared_ptr<engine::Template> item;
  engine::Handle<shell::UIGridView> _gridView;
  engine::Handle<engine::ToggleGroup> _toggleGroup;

  std::shared_ptr<engine::Template> GetItemTemplate() override { return item; }
  int GetItemCount() override;
  engine::Routine OnItemShown(engine::SceneObject* item, int index) override;

  void OnCreated() override;
  void OnActivated() override;
  void OnDestroyed() override;
};

}  // namespace console
