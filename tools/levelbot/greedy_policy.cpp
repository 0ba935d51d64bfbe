/*
 * Picks one move at a time from a fresh snapshot of the board, with no plan kept between moves. If
 * a reachable kind has enough goods for a group, it works on the three neighbouring places that
 * need the fewest moves; otherwise it clears a front row to bring the goods behind it forward.
 * Places are passed around as spans and pointers into the board's snapshot, which hold until the
 * next Read.
 */
#include "levelbot/greedy_policy.h"

#include <algorithm>
#include <limits>

namespace levelbot {
namespace {

using puzzle::kGroupSize;
using Place = Board::Place;

// With fewer free places than this and no triple in front, the level is lost.
constexpr int kSafeFreePlaces = 3;

// Keeps the candidate with the highest score; the first one wins a tie.
template <class T>
struct Best {
  // Points at the caller's candidate, so that must outlive this; null means nothing was offered.
  const T* item = nullptr;
  int score = std::numeric_limits<int>::min();

  void Offer(const T& candidate, int candidateScore) {
    if (candidateScore <= score) return;
    item = &candidate;
    score = candidateScore;
  }
};

// Compares addresses, not contents, so the place must come from the same snapshot as the span.
bool Holds(std::span<const Place> places, const Place& place) {
  return &place >= places.data() && &place < places.data() + places.size();
}

int CountKind(std::span<const Place> places, int kind) {
  return static_cast<int>(std::ranges::count(places, kind, &Place::kind));
}

bool IsWaitingForCollector(const Place& place) { return place.product && place.kind == 0; }

// One move to bring each missing product, one more to clear its place.
int MovesToFill(std::span<const Place> places, int kind) {
  int moves = 0;
  // For kind A, the places A, B and free cost 0 + 2 + 1 = 3 moves.
  for (const Place& place : places) moves += place.kind == kind ? 0 : place.product ? 2 : 1;
  return moves;
}

}  // namespace

std::optional<Move> GreedyPolicy::ChooseMove(const puzzle::Level& level) {
  board_.Read(level);
  if (board_.FreeCount() == 0) return std::nullopt;
  const std::optional<Triple> triple = FindCheapestTriple();
  return triple ? WorkOn(*triple) : UncoverGoods();
}

std::optional<GreedyPolicy::Triple> GreedyPolicy::FindCheapestTriple() const {
  const puzzle::KindCounts& counts = board_.Counts();
  // An empty place suggests no kind of its own, so the first kind with a full group stands in for
  // it.
  const auto anyKind = std::ranges::find_if(counts, [](const auto& kind) { return kind.second >= kGroupSize; });
  if (anyKind == counts.end()) return std::nullopt;

  std::optional<Triple> best;
  for (const Row& row : board_.Rows()) {
    for (int first = 0; first + kGroupSize <= row.size; ++first) {
      const std::span<const Place> places = board_.PlacesOf(row).subspan(first, kGroupSize);
      // Only a finished triple beats one that lacks a single move.
      if (best && best->moves <= 1 && places.front().kind != places.back().kind) continue;
      if (std::ranges::any_of(places, IsWaitingForCollector)) continue;
      for (const Place& place : places) {
        const int kind = place.product ? place.kind : anyKind->first;
        const int moves = MovesToFill(places, kind);
        // A kind qualifies if a whole group of it can be picked now. On equal moves the earlier
        // places are kept.
        if ((!best || moves < best->moves) && counts.CountOf(kind) >= kGroupSize) best = Triple{places, kind, moves};
      }
    }
  }
  return best;
}

std::optional<Move> GreedyPolicy::WorkOn(const Triple& triple) {
  // Strangers go first while there is room for them: a product that is brought in may uncover a row that takes it.
  const auto stranger = std::ranges::find_if(
      triple.places, [&](const Place& place) { return place.product && place.kind != triple.kind; });
  // Free places have kind 0, and places waiting for the collector were ruled out before. With two
  // of three free the stranger is the last product there, so a gap is filled first rather than
  // emptying the places.
  const bool wouldUncover = CountKind(triple.places, 0) == kGroupSize - 1;
  if (stranger != triple.places.end() && !wouldUncover) {
    if (const std::optional<Move> move = MoveAside(*stranger, triple.places)) return move;
  }
  const auto gap = std::ranges::find(triple.places, nullptr, &Place::product);
  if (gap == triple.places.end()) return std::nullopt;

  // The best source leaves the most places free.
  Best<Place> source;
  for (const Row& row : board_.Rows()) {
    for (const Place& place : board_.PlacesOf(row)) {
      if (place.kind != triple.kind || Holds(triple.places, place)) continue;
      const bool isLast = row.size - row.free == 1;
      // Taking a row's last product brings its back row forward, which costs as many places as
      // there are goods behind: two behind score -2. A shelf that takes no drops counts as one,
      // and a product with others beside it costs nothing.
      source.Offer(place, !row.takesDrops ? -1 : isLast ? -static_cast<int>(BackRow(row).size()) : 0);
    }
  }
  if (!source.item) return std::nullopt;
  return Move{source.item->product, gap->shelf, gap->tile};
}

std::optional<Move> GreedyPolicy::UncoverGoods() {
  Best<Row> best;
  for (const Row& row : board_.Rows()) {
    const int moves = row.size - row.free;
    // The row's goods must fit elsewhere, so its own free places do not count. With 2 goods, 1
    // free place here and 3 in all, exactly 2 remain and the row qualifies.
    if (moves == 0 || moves > board_.FreeCount() - row.free) continue;
    const puzzle::ProductList& behind = BackRow(row);
    if (behind.empty() || std::ranges::any_of(board_.PlacesOf(row), IsWaitingForCollector)) continue;

    bool makesTriple = false;
    int matches = 0;
    for (const puzzle::Product* product : behind) {
      const int shown = board_.Counts().CountOf(product->ID());
      // Adds the kind's goods in front to those behind this row, so a group may be split between
      // the two.
      makesTriple |= shown + std::ranges::count(behind, product->ID(), &puzzle::Product::ID) >= kGroupSize;
      matches += shown;
    }
    const int uncovered = static_cast<int>(behind.size());
    // Moving the front goods aside leaves the number of free places as it was; the goods behind
    // then use some up. With 4 free and 2 behind, 2 remain, which is enough only if a triple
    // appears.
    const bool survives = board_.FreeCount() - uncovered >= (makesTriple ? 1 : kSafeFreePlaces);
    // The weights rank the aims: survival, then a triple, then matches against cost. A surviving
    // row with a triple, 3 matches, 2 goods behind and 1 move scores 1000 + 100 + 6 - 6 - 2 =
    // 1098.
    best.Offer(row, 1000 * survives + 100 * makesTriple + 2 * matches - 3 * uncovered - 2 * moves);
  }
  if (!best.item) return std::nullopt;
  const std::span<const Place> places = board_.PlacesOf(*best.item);
  // The search finds a product, because the chosen row has at least one and none that waits for
  // the collector.
  return MoveAside(*std::ranges::find_if(places, [](const Place& place) { return place.kind != 0; }), places);
}

std::optional<Move> GreedyPolicy::MoveAside(const Place& from, std::span<const Place> avoid) const {
  // Next to its own kind, else where it keeps no other row from being cleared.
  Best<Place> best;
  for (const Row& row : board_.Rows()) {
    if (row.free == 0) continue;
    const std::span<const Place> places = board_.PlacesOf(row);
    for (const Place& place : places) {
      // A row with one of the same kind and 2 free places scores 4 - 2 = 2, while an empty row of
      // 3 scores -3, so empty rows are used late.
      if (!place.product && !Holds(avoid, place)) best.Offer(place, 4 * CountKind(places, from.kind) - row.free);
    }
  }
  if (!best.item) return std::nullopt;
  return Move{from.product, best.item->shelf, best.item->tile};
}

// The list is a shared buffer that the next call overwrites, so use the result before asking for
// another row.
const puzzle::ProductList& GreedyPolicy::BackRow(const Row& row) {
  backRow_.clear();
  row.shelf->AppendProducts(false, backRow_);
  return backRow_;
}

}  // namespace levelbot
