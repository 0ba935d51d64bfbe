/*
 * Checks the first level's tutorial: the choice of the move it shows, the hand that acts it out,
 * and its end. MarkMove turns small text layouts into rows for ChooseTutorialMove, so the choice
 * is tested without a game. The other tests run real levels, one reading the move off the hand's
 * path and one following the tutorial through a replay and into the second level.
 */
#include <gtest/gtest.h>

#include <deque>

#include "foundation/text/strings.h"
#include "play/guides/game_play_tutorial.h"
#include "play/guides/tutorial_move.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"

namespace play {
namespace {

using puzzle::Product;
using testing_support::FindNode;
using testing_support::LevelGame;

// Rows of letters, one kind each, joined by "|". Answers the text with the start as "s" and the target as "t".
std::string MarkMove(const std::string& layout) {
  // Rows point to products and products to kinds. Deques keep those addresses valid while entries
  // are added at the end; a growing vector would not.
  std::deque<puzzle::ProductData> kinds;
  std::deque<Product> products;
  std::vector<puzzle::ProductList> rows;
  for (const std::string& letters : foundation::Split(layout, '|')) {
    rows.emplace_back();
    for (const char letter : letters) {
      // Equal letters get separate entries with the same Id, so they match by Id and not by
      // address.
      kinds.emplace_back().Id = letter;
      rows.back().push_back(&products.emplace_back(&kinds.back(), puzzle::ProductExtra::None));
    }
  }
  const TutorialMove move = ChooseTutorialMove(rows);
  std::string marked = layout;
  auto product = products.begin();
  for (char& letter : marked) {
    // Separators have no product, so the iterator must not advance here or the marks would shift.
    if (letter == '|') continue;
    if (&*product == move.start) letter = 's';
    // The iterator moves on here, after both comparisons. Where no move is found the text comes
    // back unchanged, as for "AA|BB".
    if (&*product++ == move.target) letter = 't';
  }
  return marked;
}

TEST(TutorialMove, GoesFromTheOddOneOutToAPairOfItsKind) {
  // The target mark is on the first product of the pair. In "A|AAB" a start is found but no
  // target, since the pair's row already holds a third product.
  const std::pair<const char*, const char*> cases[] = {
      {"A|AA", "s|tA"},     {"AA|A", "tA|s"},           {"AB|BB|AA", "sB|BB|tA"}, {"AAB|BB", "AAs|tB"},
      {"ABA|BB", "AsA|tB"}, {"ABC|AA|AA", "sBC|tA|AA"}, {"AA|BB", "AA|BB"},       {"A|BB|B", "s|BB|B"},
      {"A|AAB", "s|AAB"},   {"AB|BA", "sB|BA"},
  };
  for (const auto& [layout, marked] : cases) EXPECT_EQ(MarkMove(layout), marked);
}

glm::vec2 HandPoint() { return FindNode("Hand_2d")->GetTransform().WorldPosition(); }

TEST(Tutorial, FollowingTheHandWinsTheFirstLevelWhileTheClockWaits) {
  LevelGame game(1);
  const float timer = game.Model().Timer();
  ASSERT_EQ(game.Manager().GamePlayTutorial()->CurrentPlayTutorialStage(), PlayTutorialStage::Move);

  while (game.Manager().GamePlayTutorial()) {
    // One whole loop: the hand rests at both ends, and jumps from the last point back to the first.
    std::vector<glm::vec2> path;
    // Twenty-six samples a tenth of a second apart cover 2.6 seconds.
    for (int step = 0; step < 26; ++step) {
      game.Frames(1, 0.1);
      path.push_back(HandPoint());
    }
    // The largest step between two samples is the hand's jump back. The sample before it is the
    // end of the move and the one after it the start, so the drag below runs from jump + 1 to
    // jump.
    std::size_t jump = 0;
    for (std::size_t i = 1; i + 1 < path.size(); ++i)
      if (glm::distance(path[i], path[i + 1]) > glm::distance(path[jump], path[jump + 1])) jump = i;

    const int goods = game.Model().TotalProductCount();
    EXPECT_EQ(game.Model().Timer(), timer);
    testing_support::Drag(path[jump + 1], path[jump]);
    game.Frames(5, 0.1);
    // Each shown move must complete a group of three; an assertion, so that a failed move leaves
    // the loop.
    ASSERT_EQ(game.Model().TotalProductCount(), goods - 3);
  }
  EXPECT_TRUE(game.Model().IsEnd());
  EXPECT_EQ(FindNode("Hand_2d"), nullptr);
}

TEST(Tutorial, EndsWithItsLevelAndBelongsToTheFirstOnly) {
  LevelGame game(1);
  const engine::Handle<GamePlayTutorial> first = game.Manager().GamePlayTutorial();
  game.Manager().ReplayGame(true);
  // Right after the replay the old tutorial still exists, but closed; once the level has loaded,
  // the handle is empty.
  EXPECT_EQ(first->CurrentPlayTutorialStage(), PlayTutorialStage::Close);
  game.AwaitLevel();
  EXPECT_FALSE(first);
  // The replayed first level has its own hand, and being the only child shows that the old one is
  // gone.
  EXPECT_EQ(FindNode("Hand_2d")->Parent()->ChildCount(), 1u);

  game.Manager().GMPassLevel();
  game.Manager().NextGame();
  game.AwaitLevel();
  const float timer = game.Model().Timer();
  game.Frames(1);
  // On the second level the clock runs from the first frame, as no tutorial holds it.
  EXPECT_LT(game.Model().Timer(), timer);
  EXPECT_EQ(FindNode("Hand_2d"), nullptr);
}

}  // namespace
}  // namespace play
