#pragma once
// How many goods there are of each kind, with the kinds in the order they were first met.
#include <array>
#include <utility>
#include <vector>

#include "puzzle/model/product.h"

namespace puzzle {

class KindCounts {
 public:
  using value_type = std::pair<int, int>;  // kind, count

  auto begin() const { return kinds_.begin(); }
  auto end() const { return kinds_.end(); }
  int CountOf(int kind) const {
    const std::size_t position = Find(kind);
    return position < kinds_.size() ? kinds_[position].second : 0;
  }

  void Add(int kind) {
    const std::size_t position = lastSeenAt_[Slot(kind)] = Find(kind);
    if (position == kinds_.size()) kinds_.emplace_back(kind, 0);
    ++kinds_[position].second;
  }
  void Add(const ProductList& products) {
    for (const Product* product : products) Add(product->ID());
  }
  void Clear() { kinds_.clear(); }

 private:
  static constexpr unsigned kSlots = 32;
  static unsigned Slot(int kind) { return static_cast<unsigned>(kind) % kSlots; }

  // The kind's position, or the number of kinds when it has none.
  std::size_t Find(int kind) const {
    std::size_t position = lastSeenAt_[Slot(kind)];
    if (position < kinds_.size() && kinds_[position].first == kind) return position;
    for (position = 0; position < kinds_.size() && kinds_[position].first != kind;) ++position;
    return position;
  }

  std::vector<value_type> kinds_;
  std::array<std::size_t, kSlots> lastSeenAt_{};  // a guess that spares the search; the stash counts at every pop
};

}  // namespace puzzle
