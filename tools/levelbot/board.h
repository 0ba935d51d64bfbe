#pragma once
// A snapshot of the front places that the player can reach: those of the unlocked shelves.
#include <span>
#include <vector>

#include "puzzle/model/kind_counts.h"
#include "puzzle/model/level.h"

namespace levelbot {

class Board {
 public:
  struct Place {
    puzzle::ShelfBase* shelf;
    int tile;
    puzzle::Product* product;  // null: free
    int kind;                  // 0 when free or on its way to the collector
  };
  struct Row {
    puzzle::ShelfBase* shelf;
    int first;  // into Places()
    int size;
    int free;
    bool takesDrops;
  };

  void Read(const puzzle::Level& level);

  const std::vector<Row>& Rows() const { return rows_; }
  const std::vector<Place>& Places() const { return places_; }
  std::span<const Place> PlacesOf(const Row& row) const { return std::span(places_).subspan(row.first, row.size); }
  int FreeCount() const { return freeCount_; }
  // Of the goods that can be picked.
  const puzzle::KindCounts& Counts() const { return counts_; }

 private:
  std::vector<Row> rows_;
  std::vector<Place> places_;
  puzzle::KindCounts counts_;
  int freeCount_ = 0;
};

}  // namespace levelbot
