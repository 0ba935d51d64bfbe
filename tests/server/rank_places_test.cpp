// The places of the star boards, straight on the store: weights at the ends of the 64-bit range, as a
// database kept from before the upload's bounds may hold them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "server/accounts.h"
#include "server/database.h"
#include "server/ranks.h"
#include "support/headless_engine.h"

namespace server {
namespace {

constexpr int64_t kMost = std::numeric_limits<int64_t>::max();

// A store of its own.
struct Boards {
  // Players "p0", "p1", ... with these all-time weights, uploaded in this order.
  std::vector<int64_t> PlacesOf(const std::vector<int64_t>& weights) {
    {
      Transaction users(database);
      for (std::size_t i = 0; i < weights.size(); ++i)
        users.Run("INSERT OR IGNORE INTO users (id, provider, identity) VALUES (?, 'guest', ?)",
                  {"p" + std::to_string(i), "p" + std::to_string(i)});
      users.Commit();
    }
    for (std::size_t i = 0; i < weights.size(); ++i)
      ranks.Up("p" + std::to_string(i), "2030-01", {.name = "P", .addition = "{}", .totalWeight = weights[i]},
               static_cast<int64_t>(i) + 1);
    std::vector<int64_t> places;
    for (std::size_t i = 0; i < weights.size(); ++i)
      places.push_back(ranks.FindTotal("p" + std::to_string(i), 1, 1)["selfTotalRank"].get<int64_t>());
    return places;
  }

  testing_support::TempDir dir;
  Database database{dir.Path() / "service.db"};
  Accounts accounts{database};
  Ranks ranks{database};
};

TEST(RankPlaces, TheTopOfTheRangeIsPlacedByWeight) {
  const struct {
    std::vector<int64_t> weights;
    std::vector<int64_t> places;
  } cases[] = {
      {{kMost, kMost - 1}, {1, 2}},
      {{kMost - 1, kMost}, {2, 1}},
      {{kMost, kMost}, {1, 2}},
      {{kMost - 300, kMost - 1, 0}, {2, 1, 3}},
      {{255, 256, 0}, {2, 1, 3}},
  };
  for (const auto& [weights, places] : cases) {
    Boards boards;
    EXPECT_EQ(boards.PlacesOf(weights), places) << weights.front();
  }
}

// Rows kept before the upload's bounds held show a name's length and no addition beyond a few flags.
TEST(RankPlaces, RowsKeptOversizedAreCutWhenAPageIsRead) {
  Boards boards;
  boards.PlacesOf({5});
  {
    Transaction poison(boards.database);
    poison.Run("UPDATE ranks SET name = ?, addition = ?", {std::string(1'500'000, 'n'), std::string(1'500'000, 'a')});
    poison.Commit();
  }
  const auto page = boards.ranks.FindTotal("p0", 1, 20)["list"];
  ASSERT_EQ(page.size(), 1u);
  EXPECT_EQ(page[0]["name"].get<std::string>().size(), 32u);
  EXPECT_EQ(page[0]["addition"], "");
}

// A board of more players than the game shows: pages go as deep as its rows and no further.
TEST(RankPlaces, PagesEndWithTheRowsTheGameShows) {
  Boards boards;
  {
    Transaction fill(boards.database);
    for (int i = 0; i < Ranks::kShownRows + 10; ++i) {
      const std::string id = "p" + std::to_string(i);
      fill.Run("INSERT INTO users (id, provider, identity) VALUES (?, 'guest', ?)", {id, id});
      fill.Run("INSERT INTO ranks (user_id, period, weight, reached_at, name, addition) VALUES (?, '', ?, 0, 'P', '')",
               {id, int64_t{100'000 - i}});
    }
    fill.Commit();
  }
  const struct {
    int page, size;
    std::size_t rows;
    const char* last;  // the page's last player
  } cases[] = {{1, 20, 20, "p19"}, {50, 20, 20, "p999"}, {34, 30, 10, "p999"}, {10, 100, 100, "p999"}};
  for (const auto& [page, size, rows, last] : cases) {
    const auto list = boards.ranks.FindTotal("p0", page, size)["list"];
    ASSERT_EQ(list.size(), rows) << page << " of " << size;
    EXPECT_EQ(list.back()["uid"], last) << page << " of " << size;
  }
  EXPECT_TRUE(Ranks::StartsInShownRows(50, 20));
  EXPECT_FALSE(Ranks::StartsInShownRows(51, 20));
  EXPECT_FALSE(Ranks::StartsInShownRows(1'000'000, 100));
  EXPECT_EQ(boards.ranks.FindTotal("p0", 51, 20)["list"].size(), 0u);
}

}  // namespace
}  // namespace server
