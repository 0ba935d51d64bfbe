#pragma once
// Random picks and orders on lists. Taking from an empty list throws std::out_of_range.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/helpers/m_math.h"

namespace foundation {

class ListExt {
 public:
  static RandomSource& Source();
  static void SetSource(std::unique_ptr<RandomSource> source);

  template <class List>
  static void Shuffle(List& list, RandomSource& random = Source()) {
    for (int count = static_cast<int>(list.size()); count > 1; --count)
      std::swap(list[random.Next(0, count)], list[count - 1]);
  }
};

class ListExtend {
 public:
  // As Shuffle, with one more draw for the first element.
  template <class List>
  static void SortR(List& list, RandomSource& random = MMath::Source()) {
    ListExt::Shuffle(list, random);
    if (!list.empty()) random.Next(0, 1);
  }

  template <class List>
  static typename List::value_type Random(const List& list, RandomSource& random = MMath::Source()) {
    return list.at(DrawIndex(list, random));
  }
  // Removes a drawn element; the others keep their order.
  template <class T>
  static T PopR(std::vector<T>& list, RandomSource& random = MMath::Source()) {
    return Pop(list, DrawIndex(list, random));
  }
  // Removes a drawn element; the last takes its place.
  template <class T>
  static T PopRFast(std::vector<T>& list, RandomSource& random = MMath::Source()) {
    T& drawn = list.at(DrawIndex(list, random));
    std::swap(drawn, list.back());
    return Pop(list);
  }
  // -1: the last element.
  template <class T>
  static T Pop(std::vector<T>& list, int index = -1) {
    const std::size_t at = index == -1 ? list.size() - 1 : index;
    T value = std::move(list.at(at));
    list.erase(list.begin() + at);
    return value;
  }
  template <class T>
  static T Last(const std::vector<T>& list) {
    return list.at(list.size() - 1);
  }

  // The first index whose running weight reaches a draw from [0, total), so a draw of 0 always picks index 0.
  template <class List, class Selector>
  static int Weight(const List& list, Selector selector, RandomSource& random = MMath::Source()) {
    int total = 0;
    for (const auto& element : list) total += std::invoke(selector, element);
    const int draw = random.Next(0, total);
    int sum = 0, index = 0;
    for (const auto& element : list) {
      sum += std::invoke(selector, element);
      if (sum >= draw) return index;
      ++index;
    }
    return 0;
  }
  static int _weight(const std::vector<int>& weights, RandomSource& random = MMath::Source()) {
    return Weight(weights, std::identity(), random);
  }

  // Removes every element that `target` contains.
  template <class T>
  static void _remove(std::vector<T>& list, std::vector<T> target) {
    std::erase_if(list, [&](const T& element) { return std::ranges::find(target, element) != target.end(); });
  }

 private:
  template <class List>
  static int DrawIndex(const List& list, RandomSource& random) {
    return random.Next(0, static_cast<int>(list.size()));
  }
};

}  // namespace foundation
