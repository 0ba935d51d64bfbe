/*
 * Builds the 3D stage for unlocked goods and runs the two dialogs around it. TryShow opens the
 * progress dialog, which closes itself when its bar is full and passes its CloseCall on, so one
 * callback travels through both dialogs. The goods dialog instantiates the stage, puts a model at
 * each place it needs and lets the stage's camera draw into a texture shown by a RawImage. The
 * camera must be found before InitData, which looks up the places beneath it.
 */
#include "screens/unlock/product_unlock_dialogs.h"

#include "data/ports/analytics_port.h"
#include "engine/engine.h"
#include "engine/resources.h"
#include "engine/scene3d/layers.h"
#include "engine/tween/tweens.h"
#include "foundation/scene/auto_rotate.h"
#include "play/flow/game_manager.h"
#include "play/ports/ads_port.h"
#include "puzzle/product_unlock_manager.h"
#include "shell/assets/asset_bundle_manager.h"
#include "shell/assets/asset_ref.h"
#include "shell/ui/scene_mgr.h"
#include "shell/widgets/transform_extend.h"

namespace screens {
namespace {

// Far from the level and from the home screen's showcase.
constexpr glm::vec3 kStagePosition{0, -500, 0};
constexpr float kDistance = 24, kColumnPitch = 1.55f, kRowPitch = 1.5f;

// A camera's mask picks objects by their own layer, so setting only the root would leave child
// meshes out of the picture.
void SetLayerOfTree(engine::SceneObject& node, int layer) {
  node.SetLayer(layer);
  for (const auto& child : node.Children()) SetLayerOfTree(*child, layer);
}

void BuildStage(engine::SceneObject& root) {
  root.GetTransform().SetLocalPosition(kStagePosition);
  engine::SceneObject* eye = root.AddChild("Camera");
  // Turned to look at the fronts of the goods, which face +Z; its places lie ahead of it.
  eye->GetTransform().SetLocalEulerAngles({0, 180, 0});
  auto* camera = eye->AddComponent<engine::Camera>(engine::Lens{.fieldOfView = 32, .nearClip = 5, .farClip = 40});
  camera->SetCullingMask(engine::MaskOf(engine::NameToLayer("ProductUnlock")));
  camera->SetBackgroundColor(engine::Color::Clear());
  for (int n = 1; n <= ProductUnlockDialog::kMaxShow; ++n) {
    engine::SceneObject* set = eye->AddChild("Positions" + std::to_string(n));
    // Rows are rounded up, and a short last row is centred by its own length. For n = 5 the first
    // row has x = -1.55, 0, 1.55 at y = 1.4, the second x = -0.775, 0.775 at y = -0.1.
    const int rows = (n + 2) / 3;
    for (int i = 0; i < n; ++i) {
      const int row = i / 3, inRow = std::min(3, n - row * 3), column = i % 3;
      const float x = (column - (inRow - 1) / 2.f) * kColumnPitch;
      // Between the title and the receive button, which stands lower under three rows.
      const float y = (rows <= 2 ? 0.65f : 0.2f) + ((rows - 1) / 2.f - row) * kRowPitch;
      set->AddChild("Position")->GetTransform().SetLocalPosition({x, y, kDistance});
    }
  }
}

}  // namespace

void RegisterUnlockStage() {
  engine::Service<engine::Resources>().RegisterTemplate(
      std::string(ProductUnlockDialog::kStageBundle) + "/" + ProductUnlockDialog::kStageAsset, BuildStage);
}

bool ProductUnlockProgressDialog::TryShow(Callback closeCall) {
  if (!ProductUnlockProgressCom::HaveUnlock()) return false;
  auto* dialog = shell::SceneMgr::AddTopNode<ProductUnlockProgressDialog>(kPath);
  if (!dialog) return false;
  // Stored only once the dialog exists. On false the callback is not run, so the caller has to go
  // on by itself.
  dialog->CloseCall = std::move(closeCall);
  return true;
}

void ProductUnlockProgressDialog::OnStarted() {
  DialogShow::OnStarted();
  // The bar started filling when it was made and reaches its target a second later.
  if (progress_)
    progress_->SetEndCall([this] {
      if (!figure_) return ShowUnlockDialog();
      engine::tween::Scale(figure_.Get(), 1.25f, 0.25)
          .SetLoops(2, engine::LoopType::Yoyo)
          .SetTarget(this)
          .OnComplete([this] { ShowUnlockDialog(); });
    });
}

void ProductUnlockProgressDialog::ShowUnlockDialog() {
  // Moved out before Close, so the callback no longer depends on this dialog's members.
  Callback next = std::move(CloseCall);
  Close();
  auto* dialog = shell::SceneMgr::AddTopNode<ProductUnlockDialog>(ProductUnlockDialog::kPath);
  if (!dialog) {
    // With no goods dialog to carry it, the callback runs at once, or whatever waits for it would
    // stall.
    if (next) next();
    return;
  }
  dialog->CloseCall = std::move(next);
}

void ProductUnlockDialog::OnStarted() {
  DialogShow::OnStarted();
  const auto stage = shell::AssetBundleManager::Instance().LoadAsset<engine::Template>(kStageBundle, kStageAsset);
  // Without a stage InitData is skipped too, so no unlock is reported.
  if (!stage) return;
  contentNode_ = stage->Instantiate();
  unlockCamera_ = contentNode_->GetComponentInChildren<engine::Camera>();
  InitData(play::GameManager::Instance().CurrentLevel());
  if (unlockCamera_ && !unlockCamera_->TargetTexture() && !renderTexture_) {
    renderTexture_ = engine::Texture::CreateRenderTarget(kTextureSize.x, kTextureSize.y);
    unlockCamera_->SetTargetTexture(renderTexture_);
  }
  if (engine::RawImage* image = unlockProductRawImage_.Get()) {
    image->Object().SetActive(true);
    image->SetTexture(renderTexture_);
    shell::TransformExtend::SetSize(image, static_cast<float>(kTextureSize.x), static_cast<float>(kTextureSize.y));
  }
}

void ProductUnlockDialog::InitData(int level) {
  engine::Service<play::AdsPort>().HideBanner();
  std::vector<const puzzle::ProductData*> goods;
  puzzle::ProductUnlockManager::Instance().CheckLevelHaveUnlockProducts(level, goods);
  // An empty list still gives 1, which names an existing set of places. Twelve goods give 9, and
  // the other three are neither shown nor reported.
  const int n = std::clamp(static_cast<int>(goods.size()), 1, kMaxShow);
  if (n <= 6 && buttonNode_)
    shell::TransformExtend::SetLocPos(buttonNode_.Get(), buttonNode_->GetTransform().LocalPosition().x,
                                      kSmallButtonLocalY);
  positionNode_ = unlockCamera_ ? unlockCamera_->Object().Find("Positions" + std::to_string(n)) : nullptr;
  std::string ids;
  // Never more than the row names, whatever the count says.
  for (int i = 0; i < n && i < static_cast<int>(goods.size()); ++i) {
    // Ids 4 and 9 give "4|9". An id is listed even if its model can't be shown.
    ids += (i ? "|" : "") + std::to_string(goods[i]->Id);
    ShowModel(goods[i]->Id, goods[i]->Model, i);
  }
  engine::Service<data::AnalyticsPort>().Level_ItemUnlock("Goods", ids);
}

void ProductUnlockDialog::ShowModel(int /*goodsId*/, const data::AssetCell& model, int index) {
  if (!positionNode_ || index >= static_cast<int>(positionNode_->Children().size())) return;
  const auto found = model ? model->Load<engine::Template>() : nullptr;
  if (!found) return;
  engine::SceneObject* copy = found->Instantiate(contentNode_.Get());
  SetLayerOfTree(*copy, engine::NameToLayer("ProductUnlock"));
  // The places are the camera's children; the copy stands where its place stands.
  engine::SceneObject& place = *positionNode_->Children()[static_cast<std::size_t>(index)];
  const glm::vec3 world = place.GetTransform().WorldPosition();
  // The copy hangs under the stage and not under its place, so it doesn't inherit the camera's
  // half turn and keeps its front to the lens. Subtracting positions is enough because BuildStage
  // neither turns nor scales the root: the place (1.55, 1.4, 24) comes out at (-1.55, 1.4, -24).
  copy->GetTransform().SetLocalPosition(world - contentNode_->GetTransform().WorldPosition());
  copy->GetTransform().SetLocalRotation(glm::quat(1, 0, 0, 0));
  copy->AddComponent<foundation::AutoRotate>();
}

void ProductUnlockDialog::ClickReceive(shell::MButton* button) {
  if (button) button->SetInteractable(false);
  if (contentNode_) contentNode_->SetActive(false);
  _Close(std::move(CloseCall));
}

void ProductUnlockDialog::OnDestroyed() {
  // Camera and image let go of the texture before it is released. The stage was instantiated
  // without a parent, so it is destroyed here explicitly.
  if (unlockCamera_) unlockCamera_->SetTargetTexture(nullptr);
  if (unlockProductRawImage_) unlockProductRawImage_->SetTexture(nullptr);
  renderTexture_.reset();
  if (contentNode_) engine::Engine::Current().Destroy(contentNode_.Get());
  DialogShow::OnDestroyed();
}

}  // namespace screens
