#pragma once
// One goods item. Its stage's stash owns it as long as the game exists, wherever it stands and also after it has
// merged, so a Product* is valid while its Game is. Whatever may outlive the game holds an engine::Handle<Product>.
#include <vector>

#include "engine/handle.h"
#include "puzzle/tables/product_tables.h"

namespace puzzle {

class ShelfBase;

// Tiles of one place on a shelf, which is the size of every goods kind in play.
inline constexpr int kPlaceSize = 3;
// Goods are made, and merge, in groups of this many.
inline constexpr int kGroupSize = 3;

enum class ProductExtra : int { None = 0, Gold = 1, SpecialReward = 2, QuestionMarkBlock = 3 };

class Product : public engine::Lifetimed {
 public:
  Product(const ProductData* config, puzzle::ProductExtra productExtra) : config_(config), extra_(productExtra) {}

  const ProductData* Config() const { return config_; }
  int ID() const { return config_->Id; }
  int Size() const { return config_->Size; }
  void ChangeConfig(const ProductData* config) { config_ = config; }

  puzzle::ProductExtra ProductExtra() const { return extra_; }
  void SetProductExtra(puzzle::ProductExtra extra) { extra_ = extra; }
  bool IsPlain() const { return extra_ == puzzle::ProductExtra::None; }
  bool IsQuestionMark() const { return extra_ == puzzle::ProductExtra::QuestionMarkBlock; }

  // Null while the product lies in a stash.
  ShelfBase* Shelf() const { return shelf_; }
  // The first tile it covers.
  int Index() const { return index_; }
  bool Front() const { return front_; }
  // Records the position only; the shelf marks its own tiles.
  void PutOnShelf(ShelfBase* shelf, int index, bool front);
  void PushFront() { front_ = true; }
  void PullBack() { front_ = false; }
  void ReturnStash() { shelf_ = nullptr; }

  // It has entered the collector or merged on a shelf.
  bool Collected() const { return collected_; }
  void SetCollected(bool collected) { collected_ = collected; }
  // Its triple has left the collector.
  bool Destroyed() const { return destroyed_; }
  void SetDestroyed(bool destroyed) { destroyed_ = destroyed; }

  // The landing check: its shelf looks for a triple, the game for its end.
  void Hit();

 private:
  const ProductData* config_;
  ShelfBase* shelf_ = nullptr;
  int index_ = 0;
  puzzle::ProductExtra extra_;
  bool front_ = false;
  bool collected_ = false;
  bool destroyed_ = false;
};

using ProductList = std::vector<Product*>;

}  // namespace puzzle
