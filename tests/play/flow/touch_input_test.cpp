/*
 * Drives the shelves with simulated presses, moves and releases and checks which product is held,
 * where it is drawn and where it ends up. Touch prepares one legal move with its start and target
 * points; the tests carry it out, interrupt it or aim it elsewhere. LockedShelf adds scripted ads
 * for a shelf that a video opens. Refused and interrupted drops share one check,
 * ExpectBackInPlace.
 */
#include <gmock/gmock.h>

#include "play/flow/play_events.h"
#include "play/flow/touch_input_reader.h"
#include "play/views/product_view.h"
#include "shell/ui/common_dialogs.h"
#include "support/level_player.h"
#include "support/pointer_driver.h"
#include "support/scripted_ads.h"

namespace play {
namespace {

using namespace testing_support;
using puzzle::Product;
using puzzle::ShelfBase;

// A point by the left edge where a drop finds no shelf.
constexpr glm::vec2 kOffTheShelves{4, 640};

class Touch : public ::testing::Test {
 protected:
  explicit Touch(int level = 4) : game(level) {}

  static Product* Held() {
    // The reader is looked up on each call, so the answer also holds after a level has been
    // reloaded.
    return FindNode("GamePlayLayer")->GetComponentInChildren<TouchInputReader>()->HeldProduct();
  }
  static glm::vec3 ShownAt(Product* goods) { return ProductView::GetProductView(goods)->WorldPosition(); }
  Product* OtherProduct() const {
    puzzle::ProductList front;
    game.Model().Level().AppendFrontProducts(front);
    // The result is dereferenced unchecked, so the level needs a second front product on an
    // unlocked shelf.
    return *std::ranges::find_if(front, [&](Product* p) { return p != product && !p->Shelf()->IsLocked(); });
  }
  int DropSounds() const { return std::ranges::count(game.backend->RecordedAudio().PlayedClips(), "selected"); }
  bool Moved() const { return product->Shelf() == move.target && product->Index() == move.place; }
  // Waits half a second for the glide, then expects an empty hand and the old place. The sounds
  // are counted over the whole game, so this can't be used after a successful drop in the same
  // test.
  void ExpectBackInPlace() {
    game.Seconds(0.5);
    EXPECT_EQ(Held(), nullptr);
    EXPECT_EQ(product->Shelf(), home);
    EXPECT_NEAR(glm::distance(ShownAt(product), place), 0, 1e-3);
    EXPECT_EQ(DropSounds(), 0);
  }

  LevelGame game;
  // The members below are computed from this move and from the untouched board, so their order
  // must stay. If the level offers no move, value() throws.
  levelbot::Move move = game.BestMove().value();
  Product* product = move.product;
  ShelfBase* home = product->Shelf();
  glm::vec3 place = ShownAt(product);
  glm::vec2 from = game.PointOf(product);
  glm::vec2 to = game.PointOf(move.target, move.place);
};

TEST_F(Touch, ADraggedProductFollowsTheFingerAndDropsOnThePlaceUnderIt) {
  PressAt(from);
  MoveTo(kOffTheShelves);
  EXPECT_GT(glm::distance(ShownAt(product), place), 1);
  // A held product is lifted by 2 in depth, which draws it in front of the others.
  EXPECT_NEAR(ShownAt(product).z - place.z, 2, 0.1);
  MoveTo(to);
  ReleaseAt(to);
  EXPECT_TRUE(Moved());
  EXPECT_EQ(Held(), nullptr);
  EXPECT_EQ(DropSounds(), 1);
}

TEST_F(Touch, ARefusedDropGlidesBackSilently) {
  Drag(from, kOffTheShelves);
  ExpectBackInPlace();

  // The refusal needs a full shelf other than home. If the best move stays on the home shelf, the
  // shelf of another front product is used.
  ShelfBase* full = move.target != home ? move.target : OtherProduct()->Shelf();
  // Goods from the remaining shelves are moved over until the chosen one is full.
  for (ShelfBase* shelf : game.Model().Level().Shelves())
    for (Product* other : shelf->FrontProducts())
      if (shelf != home && shelf != full && !full->Full()) full->InputProductWithIndex(0, other);
  ASSERT_TRUE(full->Full() && full != home);
  Drag(from, game.PointOf(full, 0));
  ExpectBackInPlace();
}

TEST_F(Touch, ATapHoldsTheProductAndASecondTapPutsIt) {
  ClickAt(from);
  game.Seconds(0.5);
  EXPECT_EQ(Held(), product);
  // After a tap the product stays over its own place, lifted but not shifted.
  EXPECT_NEAR(glm::distance(ShownAt(product), place + glm::vec3(0, 0, 2)), 0, 0.1);
  ClickAt(to);
  EXPECT_TRUE(Moved());
}

TEST_F(Touch, ATapElsewhereSwitchesOrReleasesTheHeldProduct) {
  Product* other = OtherProduct();
  ClickAt(from);
  ClickAt(game.PointOf(other));
  EXPECT_EQ(Held(), other);
  // Tapping the held product's own place and tapping beside the shelves both let it go. In the
  // first round the tap on from also switches back from the other product.
  for (const glm::vec2 release : {from, kOffTheShelves}) {
    ClickAt(from);
    EXPECT_EQ(Held(), product);
    ClickAt(release);
    ExpectBackInPlace();
  }
}

TEST_F(Touch, ASecondFingerIsIgnored) {
  PressAt(from);
  // The second argument is the finger; finger 0 is the default and goes on holding its product.
  PressAt(game.PointOf(OtherProduct()), 1);
  MoveTo(to, 1);
  ReleaseAt(to, 1);
  EXPECT_EQ(Held(), product);
  EXPECT_FALSE(Moved());
  MoveTo(to);
  ReleaseAt(to);
  EXPECT_TRUE(Moved());
}

TEST_F(Touch, AnInterruptedDragDropsNothing) {
  // Nothing in the loop closes the message box, so an entry after it would start with the box
  // still open.
  const std::function<void()> interruptions[] = {
      [&] { CancelAt(to); },
      [&] { foundation::EventDispatcher::DispatchEvent<PropUsedEvent>(nullptr, data::PropID::Hint); },
      [&] { foundation::EventDispatcher::DispatchEvent<puzzle::Game::GameNotInputTimeEvent>(nullptr); },
      [&] { shell::CreateMsgBoxDialog("Language135"); }};
  for (const auto& interrupt : interruptions) {
    PressAt(from);
    MoveTo(kOffTheShelves);
    // The finger is over a valid place before the interruption, so a drag that was still alive
    // would drop there on release.
    MoveTo(to);
    ASSERT_EQ(Held(), product);
    interrupt();
    ReleaseAt(to);
    ExpectBackInPlace();
  }
}

TEST_F(Touch, AProductCollectedInTheHandIsNotDropped) {
  PressAt(from);
  MoveTo(kOffTheShelves);
  // The product leaves the board while the finger holds it; the release must not put it on the
  // target.
  game.Model().CollectProduct(product, true, false);
  MoveTo(to);
  ReleaseAt(to);
  EXPECT_EQ(Held(), nullptr);
  EXPECT_EQ(move.target->GetProductWithIndex(move.place), nullptr);
}

TEST_F(Touch, APressWhilePausedOrStoppedIsRefusedButNotWhileFrozen) {
  GameManager& manager = game.Manager();
  // Each state is lifted before the next is set, so every refusal has a single cause. The freeze
  // comes last because it must let the press through.
  manager.ChangePauseState(true);
  ClickAt(from);
  EXPECT_EQ(Held(), nullptr);
  manager.ChangePauseState(false);
  manager.StopGame();
  ClickAt(from);
  EXPECT_EQ(Held(), nullptr);
  manager.GameContinue();
  manager.ChangeFreezeStage(true);
  ClickAt(from);
  EXPECT_EQ(Held(), product);
}

TEST_F(Touch, LeavingTheLevelInMidDragDoesNotBlockTheNextOne) {
  PressAt(from);
  MoveTo(to);
  // The level is replaced while the finger is down, and the release arrives afterwards.
  game.Manager().ReplayGame(true);
  ReleaseAt(to);
  game.AwaitLevel();
  EXPECT_NO_THROW(game.Play(game.BestMove().value()));
}

class LockedShelf : public Touch {
 protected:
  LockedShelf() : Touch(6) {}

  ScriptedAds& ads = ScriptedAds::Install();
  // Level 6 must contain a locked shelf, since the search result is dereferenced unchecked.
  ShelfBase* locked = *std::ranges::find_if(game.Model().Level().Shelves(), &ShelfBase::IsLocked);
  glm::vec2 lock = game.PointOf(locked, 0);
};

TEST_F(LockedShelf, OpensOnlyForAWatchedVideo) {
  // Dragging a product onto the lock neither drops it nor asks for a video; that takes a tap on
  // the lock.
  Drag(from, lock);
  ExpectBackInPlace();
  EXPECT_TRUE(ads.videos.empty());

  ClickAt(lock);
  EXPECT_EQ(Held(), nullptr);
  ads.FinishVideo("fail");
  EXPECT_TRUE(locked->IsLocked());
  ClickAt(lock);
  ads.FinishVideo();
  EXPECT_FALSE(locked->IsLocked());
  // The failed video counts as a request too, hence two entries.
  EXPECT_THAT(ads.videos, ::testing::ElementsAre(REWARD_PLACE::AdShelfUnlock, REWARD_PLACE::AdShelfUnlock));
}

TEST_F(LockedShelf, AVideoThatEndsAfterTheLevelUnlocksNothing) {
  ClickAt(lock);
  game.Manager().ExitGame(true);
  // The video's result arrives after the level was left and must not open the shelf any more.
  ads.FinishVideo();
  EXPECT_TRUE(locked->IsLocked());
}

}  // namespace
}  // namespace play
