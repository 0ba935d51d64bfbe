#pragma once
// Owns the numbered UI layers. It sits on the root UI canvas and makes one when its node has none.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_event.h"
#include "foundation/singletons/node_singleton.h"
#include "shell/ui/layer_controller.h"
#include "shell/ui/layer_enum.h"

namespace shell {

class LayerManager final : public foundation::NodeSingleton<LayerManager> {
 public:
  struct ContentLayer {
    engine::Handle<engine::SceneObject> Root;
    std::unique_ptr<LayerControllerBase> Controller;
    int Layer() const { return Controller->Layer(); }
  };
  // Makes the object of a path, or answers null.
  using LayerLoader = std::function<engine::SceneObject*(const std::string& path, ContentLayer& layer)>;

  engine::UiEvent<LayerControllerBase*, LayerContent*> ContentAddedEvent;
  engine::UiEvent<LayerControllerBase*> ContentClosedEvent;

  engine::Canvas* RootCanvas() const { return rootCanvas_.Get(); }

  // A layer that exists is returned unchanged. No controller means the default one.
  ContentLayer& CreateLayer(int layer, std::unique_ptr<LayerControllerBase> controller);
  ContentLayer& CreateLayer(int layer, const std::string& name, std::unique_ptr<LayerControllerBase> controller);
  // Creates a missing layer with the default controller.
  ContentLayer& GetLayer(int layer) { return CreateLayer(layer, nullptr); }
  // Null for a layer that does not exist.
  LayerControllerBase* GetLayerController(int layer) const;

  void AddLayerLoader(LayerLoader loader) { loaders_.push_back(std::move(loader)); }
  // Null when no loader supplies the path.
  LayerContent* LoadContent(int layer, const std::string& path);
  LayerContent* LoadContent(int layer, LayerContent* content);

  // Keeps the layers below `layer` out of a band of `height` canvas units at the canvas's top, where that layer
  // shows something that must cover nothing: they are shown smaller, from the canvas's bottom edge up to the band.
  // 0 gives the band back. Layers made later keep out of it too; call it again when the canvas changes.
  void ReserveTopBand(int layer, float height);
  // How much smaller the layers below the band are shown: 1 without one.
  float BelowBandScale() const;

  void SetLayerVisible(int layer, bool on);
  // The layer is shown and holds content.
  bool IsLayerVisible(int layer) const;

  void OnStarted() override;
  // After the window changed its size, the screen's scale values follow the canvas.
  void OnLateFrame() override;

 private:
  void Init() override;
  void FitLayer(int layer, engine::SceneObject& root) const;

  std::map<int, ContentLayer> contentLayers_;
  std::vector<LayerLoader> loaders_;
  engine::Handle<engine::Canvas> rootCanvas_;
  int bandLayer_ = 0;
  float bandHeight_ = 0;
};

}  // namespace shell
