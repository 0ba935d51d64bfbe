#pragma once
// After a win that unlocks goods: the progress dialog fills its bar and hands over to the dialog that shows the new
// goods turning in 3D.
#include <functional>

#include "data/config/cells.h"
#include "engine/graphics/texture.h"
#include "engine/scene3d/camera.h"
#include "engine/ui/raw_image.h"
#include "screens/unlock/product_unlock_progress_com.h"
#include "shell/ui/dialog_show.h"

namespace screens {

class ProductUnlockProgressDialog final : public shell::DialogShow {
 public:
  static constexpr const char* kPath = "Prefabs/UI/ProductUnlock/ProductUnlockProgressDialog";

  // Opens it when the level unlocks goods.
  static bool TryShow(Callback closeCall);

  ProductUnlockProgressDialog(engine::SceneObject* panel, ProductUnlockProgressCom* progress,
                              engine::SceneObject* figure)
      : DialogShow(panel), progress_(progress), figure_(figure) {}

  Callback CloseCall;

  void ShowUnlockDialog();
  void OnStarted() override;

 private:
  engine::Handle<ProductUnlockProgressCom> progress_;
  engine::Handle<engine::SceneObject> figure_;
};

class ProductUnlockDialog final : public shell::DialogShow {
 public:
  static constexpr const char* kPath = "Prefabs/UI/ProductUnlock/ProductUnlockDialog";
  static constexpr const char* kStageBundle = "res/prefabs/unlockitem3d";
  static constexpr const char* kStageAsset = "UnlockItem3D";
  static constexpr int kMaxShow = 9;
  static constexpr float kSmallButtonLocalY = -150;
  static constexpr glm::ivec2 kTextureSize{720, 1280};

  ProductUnlockDialog(engine::SceneObject* panel, engine::SceneObject* buttonNode, engine::RawImage* image)
      : DialogShow(panel), buttonNode_(buttonNode), unlockProductRawImage_(image) {}

  Callback CloseCall;

  void InitData(int level);
  void ClickReceive(shell::MButton* button);
  // The stage and its texture, while the dialog lives.
  engine::SceneObject* Stage() const { return contentNode_.Get(); }
  const engine::TexturePtr& RenderTexture() const { return renderTexture_; }

  void OnStarted() override;
  void OnDestroyed() override;

 private:
  void ShowModel(int goodsId, const data::AssetCell& model, int index);

  engine::Handle<engine::SceneObject> buttonNode_;
  engine::Handle<engine::RawImage> unlockProductRawImage_;
  engine::Handle<engine::SceneObject> contentNode_, positionNode_;
  engine::Handle<engine::Camera> unlockCamera_;
  engine::TexturePtr renderTexture_;
};

// The stage: a camera far from the level, whose children "Positions1" to "Positions9" hold one place per model.
void RegisterUnlockStage();

}  // namespace screens
