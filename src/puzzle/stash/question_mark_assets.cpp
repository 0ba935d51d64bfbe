// The shared look of question-mark blocks.
#include "engine/resources.h"
#include "engine/scene3d/material.h"
#include "puzzle/stash/out_question_mark_block_rule.h"
#include "shell/assets/asset_ref.h"

namespace puzzle {
namespace {

template <class T>
struct CachedAsset {
  std::shared_ptr<T> asset;
};

// The reference that the load takes on the bundle is kept for the whole run.
template <class T>
std::shared_ptr<T> LoadOnce(const char* name) {
  std::shared_ptr<T>& asset = engine::Service<CachedAsset<T>>().asset;
  if (!asset) asset = shell::AssetRef("res/question_mark_block", name).Load<T>();
  return asset;
}

}  // namespace

std::shared_ptr<engine::Material> OutQuestionMarkBlockRule::GetQuestionMarkBlockMaterial() {
  return LoadOnce<engine::Material>("QuestionMarkBlockMaterial");
}

std::shared_ptr<engine::Template> OutQuestionMarkBlockRule::GetQuestionMarkTemplate() {
  return LoadOnce<engine::Template>("QuestionMark");
}

}  // namespace puzzle
