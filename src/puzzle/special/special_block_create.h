#pragma once
// Turns three goods of one kind into the special reward block ("assimilation") and keeps the effects that mark them.
#include <memory>
#include <vector>

#include "engine/handle.h"
#include "foundation/singletons/singleton.h"
#include "puzzle/model/product.h"

namespace engine {
class SceneObject;
}
namespace shell {
class AssetRef;
}

namespace puzzle {

class Level;

class SpecialBlockCreate : public foundation::Singleton<SpecialBlockCreate> {
 public:
  static constexpr char kCreateEffect[] = "res/effect/prefabs/SpecialBlockCreateEffect";
  static constexpr char kLoopShowEffect[] = "res/effect/prefabs/SpecialBlockLoopEffect";

  SpecialBlockCreate();

  // The special goods kind; null switches assimilation off.
  void InitData(const ProductData* productData) { assimilationProductData_ = productData; }
  // Converts three goods of the running level, those on shelves first. False when it changed nothing.
  bool CreateAssimilation();

  // The looping effect on a special product, from the making of its view's object to the view's end.
  void GetLoopShowEffect(Product* product, engine::SceneObject* parent);
  void OnSpecialBlockDestroy(Product* product);

 private:
  struct LoopEffect {
    engine::Handle<Product> product;
    engine::Handle<engine::SceneObject> object;
  };

  bool DoAssimilation(Level& level);
  void AssimilationProduct(Level& level, const ProductList& onShelves, int productId);
  void ChangeProductConfig(Product* product);
  void PlayCreateEffect(Product* product);

  const ProductData* assimilationProductData_ = nullptr;
  std::shared_ptr<shell::AssetRef> createEffect_;
  std::shared_ptr<shell::AssetRef> loopShowEffect_;
  std::vector<LoopEffect> specialBlockEffects_;
};

}  // namespace puzzle
