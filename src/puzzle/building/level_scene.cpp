/*
 * Creates and tears down a level's models: an asset is loaded as a template and its instance is
 * placed under one of two roots. Instances and the assets they came from are held side by side, so
 * that an asset is released after its instance is destroyed. SetRoots comes first, since the roots
 * and the spacing are read when models are made.
 */
#include "puzzle/building/level_scene.h"

#include "engine/engine.h"
#include "engine/resources.h"
#include "shell/assets/asset_ref.h"

namespace puzzle {
namespace {

engine::SceneObject* Instantiate(const data::AssetCell& asset, const LevelScene::Object& parent) {
  const auto model = asset ? asset->Load<engine::Template>() : nullptr;
  return model ? model->Instantiate(parent.Get()) : nullptr;
}

void Destroy(const LevelScene::Object& object) {
  if (object) object->Owner().Destroy(object.Get());
}

}  // namespace

void LevelScene::SetRoots(Object roomRoot, Object shelfRoot, float stageShelfSpace) {
  roomRoot_ = roomRoot;
  shelfRoot_ = shelfRoot;
  stageShelfSpace_ = stageShelfSpace;
}

void LevelScene::ShowRoom(const data::AssetCell& roomRes) {
  // A live room implies a held asset, as both are set together below, so its name can be read
  // here.
  if (gameRoom_ && roomRes && assetRoomRef_->AssetName() == roomRes->AssetName()) return;
  Destroy(gameRoom_);
  if (assetRoomRef_) assetRoomRef_->Release();
  gameRoom_ = Instantiate(roomRes, roomRoot_);
  assetRoomRef_ = gameRoom_ ? roomRes : nullptr;
}

engine::SceneObject* LevelScene::AddShelfModel(const data::AssetCell& shelfRes) {
  engine::SceneObject* model = Instantiate(shelfRes, shelfRoot_);
  if (!model) return nullptr;
  model->SetActive(false);
  engine::Transform& transform = model->GetTransform();
  // Taken before this model is added: with a spacing of 20, the third model moves 40 towards
  // negative x from its template's own position.
  const float offset = stageShelfSpace_ * static_cast<float>(shelfModels_.size());
  transform.SetLocalPosition(transform.LocalPosition() - glm::vec3(offset, 0.f, 0.f));
  assetShelfRefs_.push_back(shelfRes);
  shelfModels_.emplace_back(model);
  return model;
}

void LevelScene::ClearShelfModels() {
  for (const Object& model : shelfModels_) Destroy(model);
  for (const data::AssetCell& asset : assetShelfRefs_) asset->Release();
  shelfModels_.clear();
  assetShelfRefs_.clear();
}

}  // namespace puzzle
