/*
 * Keeps a root node, a canvas and a controller for each layer number. LoadContent gets an object
 * from the loaders, puts it under the layer's root and hands it to the controller, which decides
 * what becomes of the content already there. FitLayer shrinks the layers numbered below the band's
 * layer.
 */
#include "shell/ui/layer_manager.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/scene3d/layers.h"
#include "foundation/text/format.h"
#include "shell/ui/scene_mgr.h"

namespace shell {
namespace {

engine::Routine SetLayerSoringOrder(engine::Handle<engine::Canvas> canvas, int order) {
  co_await engine::EndOfFrame{};
  // The canvas may be destroyed during the wait, so it is held by a handle and checked here.
  if (!canvas) co_return;
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(order);
}

}  // namespace

void LayerManager::Init() {
  rootCanvas_ = Object().GetOrAddComponent<engine::Canvas>();
  Object().GetOrAddComponent<engine::CanvasScaler>();
}

void LayerManager::OnStarted() {
  Object().SetParent(nullptr);
  Object().SetName("LayerManager");
}

void LayerManager::OnLateFrame() {
  // Until the start-up has measured the canvas once, nobody reads the values.
  const glm::vec2 measured = SceneMgr::CanvasSize();
  // Zero means not measured yet; after that, a root whose size differs from the measured one has
  // the values set again.
  if (measured != glm::vec2(0.f) && Object().MakeRect().Size() != measured) SceneMgr::SetBasicValues(Object());
}

LayerManager::ContentLayer& LayerManager::CreateLayer(int layer, std::unique_ptr<LayerControllerBase> controller) {
  return CreateLayer(layer, "", std::move(controller));
}

LayerManager::ContentLayer& LayerManager::CreateLayer(int layer, const std::string& name,
                                                      std::unique_ptr<LayerControllerBase> controller) {
  const auto [entry, isNew] = contentLayers_.try_emplace(layer);
  ContentLayer& created = entry->second;
  // An existing layer is returned as it is, and the name and controller passed in are dropped.
  if (!isNew) return created;

  created.Controller = controller ? std::move(controller) : std::make_unique<DefaultLayerController>();
  created.Controller->manager_ = this;
  created.Controller->layer_ = layer;

  // A blank name shows as an asterisk: layer 3 becomes "Layer:3(*)".
  const bool unnamed = name.find_first_not_of(" \t\r\n") == std::string::npos;
  created.Root = Object().AddChild(foundation::Format("Layer:{0}({1})", layer, unnamed ? "*" : name));
  created.Root->SetLayer(engine::NameToLayer("UI"));
  FitLayer(layer, *created.Root);
  StartRoutine(SetLayerSoringOrder(created.Root->AddComponent<engine::Canvas>(), layer));
  return created;
}

void LayerManager::ReserveTopBand(int layer, float height) {
  bandLayer_ = layer;
  bandHeight_ = height;
  for (const auto& [number, entry] : contentLayers_)
    if (entry.Root) FitLayer(number, *entry.Root);
}

float LayerManager::BelowBandScale() const {
  const float canvas = Object().Rect() ? Object().Rect()->Size().y : 0;
  // The share of the height left under the band: a canvas 1000 high with a band of 100 gives 0.9.
  // No band, no canvas size, or a band as high as the canvas gives 1, so the scale stays above
  // zero.
  return bandHeight_ > 0 && canvas > bandHeight_ ? (canvas - bandHeight_) / canvas : 1;
}

void LayerManager::FitLayer(int layer, engine::SceneObject& root) const {
  // Laid out on the whole canvas as ever, and shown smaller below the band, so no screen's layout changes.
  engine::RectTransform& rect = root.MakeRect();
  rect.Stretch();
  const float scale = layer < bandLayer_ ? BelowBandScale() : 1;
  // The pivot on the bottom edge keeps a shrunken layer at the bottom, so the whole freed strip is
  // at the top.
  rect.SetPivot({0.5f, scale < 1 ? 0.f : 0.5f});
  root.GetTransform().SetLocalScale({scale, scale, 1});
}

LayerControllerBase* LayerManager::GetLayerController(int layer) const {
  const auto entry = contentLayers_.find(layer);
  return entry == contentLayers_.end() ? nullptr : entry->second.Controller.get();
}

LayerContent* LayerManager::LoadContent(int layer, const std::string& path) {
  ContentLayer& target = GetLayer(layer);
  // The first loader that returns an object ends the search, even when that object has no
  // LayerContent and is destroyed.
  for (const LayerLoader& loader : loaders_) {
    engine::SceneObject* object = loader(path, target);
    if (!object) continue;
    if (auto* content = object->GetComponent<LayerContent>()) return LoadContent(layer, content);
    engine::Log::Error("template " + path + " is not a layer content");
    Owner().DestroyImmediate(object);
    break;
  }
  return nullptr;
}

LayerContent* LayerManager::LoadContent(int layer, LayerContent* content) {
  ContentLayer& target = GetLayer(layer);
  if (content->Object().Parent() != target.Root.Get()) content->Object().SetParent(target.Root.Get());
  content->layer_ = layer;
  // Cleared so that a content closed earlier can close again. This and the layer number come
  // before OnNewContent, whose handlers may already close the content.
  content->closed_ = false;
  target.Controller->OnNewContent(content);
  return content;
}

void LayerManager::SetLayerVisible(int layer, bool on) {
  if (const auto entry = contentLayers_.find(layer); entry != contentLayers_.end()) entry->second.Root->SetActive(on);
}

bool LayerManager::IsLayerVisible(int layer) const {
  const auto entry = contentLayers_.find(layer);
  if (entry == contentLayers_.end()) return false;
  const ContentLayer& found = entry->second;
  // An active layer without contents counts as not visible.
  return found.Root && found.Root->ActiveSelf() && found.Controller->ContentCount() > 0;
}

}  // namespace shell
