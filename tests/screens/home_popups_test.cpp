#include "data/db.h"
#include "data/records/other.h"
#include "home_fixture.h"
#include "play/ports/activities_port.h"
#include "play/ports/gift_port.h"
#include "screens/ports/home_entrances.h"
#include "shell/ui/pop_dialog_manager.h"
#include "shell/ui/scene_mgr.h"

namespace screens {
namespace {

using shell::PopDialogManager;

// A gift port that logs each request before it answers, so a test sees the queue reach the gift
// even when none is due. The journal pointer must be set before the first call, as it is used
// unchecked.
struct Gifts : play::GiftPort {
  std::function<bool()> due = [] { return false; };
  Lines* journal = nullptr;
  bool TryAutoPopGift(play::GiftTriggerPosition position, std::function<void(bool)> callback) override {
    journal->push_back("trigger gift " + std::to_string(static_cast<int>(position)));
    if (!due()) {
      // With no gift due the callback hears false at once. With one due it is never called, and
      // the queue waits for the gift's pop-up to close instead.
      callback(false);
      return false;
    }
    auto* gift = shell::SceneMgr::AddTopNode("Test/Gift");
    gift->Object().AddComponent<engine::Component>();
    return true;
  }
};

struct Victories : play::ActivitiesPort {
  int due = 0;
  int JudgeVictoriesAutoEject() override { return due; }
};

struct HomePopups : HomeTest {
  Gifts* gifts = nullptr;
  Victories* victories = nullptr;

  HomePopups() {
    // All this runs before the first frame, so the templates and ports are in place when the home
    // screen makes its first visit. The two pointers only borrow: ownership goes to Provide.
    Boot([this] {
      RegisterPopup("Test/Gift");
      RegisterPopup("Test/Dialog");
      gifts = &engine::Provide<play::GiftPort>(std::make_unique<Gifts>());
      gifts->journal = &journal;
      victories = &engine::Provide<play::ActivitiesPort>(std::make_unique<Victories>());
    });
    // Drops what booting and the first visit wrote, so each test starts from an empty journal.
    TakeJournal();
  }

  // An opener that notes its name and opens a pop-up that reports its closing.
  shell::ContentCreator Opener(std::string name) {
    return {this, [this, name] {
              Note(name);
              shell::SceneMgr::AddTopNode("Test/Dialog");
            },
            name};
  }
  // The hook runs again on each visit and queues a fresh opener each time. Front pushes come out
  // in reverse: the later of two steps opens first.
  void Hook(HomePopupStep step, std::string name, bool front) {
    HomePopupHooks::Set(step, [this, name, front](HomeVisit&) {
      front ? HomeVisit::PushFront(Opener(name)) : HomeVisit::PushBack(Opener(name));
    });
  }
  void CloseDialog() {
    shell::LayerManager::Instance().GetLayerController(LayerEnum::Popup)->CloseCurrent();
    game->Frames(2);
  }
};

TEST_F(HomePopups, ABudgetOfOneLetsAGiftlessOpenerPassToTheGift) {
  data::cf_const::Instance().maxPopupCount = 1;
  // This opener shows nothing, so it has to call CheckPopup itself; no dialog will close to move
  // the queue on.
  HomePopupHooks::Set(HomePopupStep::CombinationGift, [this](HomeVisit& visit) {
    HomeVisit::PushBack({this, [this, &visit] {
                           Note("combination gift");
                           visit.CheckPopup();  // no gift due
                         }});
  });
  gifts->due = [] { return true; };
  Hook(HomePopupStep::Notice, "notice", false);
  Revisit();
  EXPECT_EQ(TakeJournal(), (Lines{"combination gift", "trigger gift 3"}));
  EXPECT_EQ(Dialog(), "Gift");
  EXPECT_EQ(Content()->PopupCount(), -1);
  CloseDialog();
  EXPECT_THAT(journal, testing::IsEmpty());  // the notice was dropped with the rest
}

TEST_F(HomePopups, ABudgetOfThreeOpensThreeOneAfterAnotherAndDropsTheRest) {
  data::cf_const::Instance().maxPopupCount = 3;
  // The order of these calls doesn't matter, the steps' own order does. Notice is pushed to the
  // front after StarLeagueJoin, so the queue starts notice, join, box, and the budget of three
  // leaves out the treasure and the due gift.
  Hook(HomePopupStep::Notice, "notice", true);
  Hook(HomePopupStep::StarLeagueJoin, "join", true);
  Hook(HomePopupStep::GoldBlockBox, "box", false);
  Hook(HomePopupStep::EndlessTreasure, "treasure", false);
  gifts->due = [] { return true; };
  Revisit();
  EXPECT_EQ(TakeJournal(), Lines{"notice"});
  CloseDialog();
  CloseDialog();
  EXPECT_EQ(TakeJournal(), (Lines{"join", "box"}));
  CloseDialog();
  EXPECT_THAT(journal, testing::IsEmpty());
  // A new visit starts with a full budget again.
  Revisit();
  EXPECT_EQ(TakeJournal(), Lines{"notice"});
}

TEST_F(HomePopups, ADialogAlreadyOpenHoldsTheQueueUntilItCloses) {
  Hook(HomePopupStep::Notice, "notice", true);
  shell::SceneMgr::AddTopNode("Test/Dialog");
  Revisit();
  EXPECT_THAT(journal, testing::IsEmpty());
  CloseDialog();
  EXPECT_EQ(TakeJournal(), Lines{"notice"});
}

TEST_F(HomePopups, TheWinningStreakDialogStartsTheQueueOnlyWhenClosedAtHome) {
  bool enteredLevel = false;
  HomePopupHooks::Set(HomePopupStep::WinningStreakActivate, [&](HomeVisit& visit) {
    auto* dialog = shell::SceneMgr::AddTopNode("Test/Dialog");
    Note("streak");
    // Its closing starts the queue unless the player went into a level from it.
    dialog->Object().AddComponent<engine::Component>();
    // Listens once, so closing the box later doesn't call CheckPopup a second time through this
    // hook.
    foundation::DispatcherMgr::Once("Popup_Closed", this, [&] {
      if (!enteredLevel) visit.CheckPopup();
    });
  });
  Hook(HomePopupStep::GoldBlockBox, "box", false);
  Revisit();
  EXPECT_EQ(TakeJournal(), Lines{"streak"});
  CloseDialog();
  EXPECT_EQ(TakeJournal(), Lines{"box"});
  CloseDialog();
  EXPECT_EQ(TakeJournal(), Lines{"trigger gift 3"});

  // Setting a step again replaces its earlier hook: the next visit notes a single streak.
  HomePopupHooks::Set(HomePopupStep::WinningStreakActivate, [&](HomeVisit&) {
    Note("streak");
    shell::SceneMgr::AddTopNode("Test/Dialog");
  });
  Revisit();
  EXPECT_EQ(TakeJournal(), Lines{"streak"});
  enteredLevel = true;
  // With the home layer hidden, closing the dialog must leave the queued box unopened.
  shell::LayerManager::Instance().SetLayerVisible(LayerEnum::Main, false);
  CloseDialog();
  EXPECT_THAT(journal, testing::IsEmpty());
}

TEST_F(HomePopups, ThePigBankPopsOnceItsMarkIsOneAndMarksItTwo) {
  RegisterPopup("Prefabs/UI/PigBank/PigBankDialog");
  data::DB::Other().SetPigBankIsFullShowed(1);
  Revisit();
  EXPECT_EQ(Dialog(), "PigBankDialog");
  // The mark stays at 1 while the dialog is up and turns to 2 on closing, so the next visit passes
  // straight to the gift.
  EXPECT_EQ(data::DB::Other().PigBankIsFullShowed(), 1);
  CloseDialog();
  EXPECT_EQ(data::DB::Other().PigBankIsFullShowed(), 2);
  EXPECT_EQ(TakeJournal(), Lines{"trigger gift 3"});  // its closing went on with the queue
  Revisit();
  EXPECT_EQ(TakeJournal(), Lines{"trigger gift 3"});
  EXPECT_EQ(Dialog(), "");
}

TEST_F(HomePopups, EveryStepQueuesInItsPlace) {
  // More than the entries queued below, so the budget drops none of them.
  data::cf_const::Instance().maxPopupCount = 20;
  RegisterPopup("Prefabs/UI/PigBank/PigBankDialog");
  data::DB::Other().SetPigBankIsFullShowed(1);
  // At 0, as in the next test, the victories stay out unless a hand-over asks for them.
  victories->due = 2;
  using S = HomePopupStep;
  HomePopupHooks::Set(S::BattlePassGuide, [this](HomeVisit&) { HomeVisit::PushFront(Opener("guide")); });
  // Pushed to the back during the slots' refresh, it still precedes the combination gift, whose
  // step comes later.
  HomeEntrances::Register(HomeSlot::StarLeague, {.refresh = [this](HomeVisit&) {
                                                   HomeVisit::PushBack(Opener("league ending"));
                                                   return true;
                                                 }});
  HomeEntrances::Register(HomeSlot::BattlePass, {.refresh = [](HomeVisit& visit) {
                                                   visit.isNewBattlePassIssue = true;
                                                   return true;
                                                 }});
  Hook(S::BattlePassLevelUp, "pass", false);
  Hook(S::GoldBlockProgress, "progress", true);
  Hook(S::CombinationGift, "combination", false);
  Hook(S::GoldBlockBox, "box", false);
  Hook(S::StarLeagueJoin, "join", true);
  Hook(S::EndlessTreasure, "treasure", false);
  // Opens directly instead of pushing, since this step runs when its own turn in the queue comes.
  HomePopupHooks::Set(S::VictoriesDialog, [this](HomeVisit&) { Opener("victories")(); });
  Hook(S::Notice, "notice", true);
  // A dialog holds the queue, so that it can be read in order.
  shell::SceneMgr::AddTopNode("Test/Dialog");
  Revisit();
  Lines order;
  while (PopDialogManager::Pop()) CloseDialog();
  // The pig bank's dialog writes no line; its mark of 2 below shows that it had its turn.
  EXPECT_EQ(TakeJournal(), (Lines{"notice", "join", "progress", "guide", "league ending", "combination", "box", "pass",
                                  "treasure", "victories", "trigger gift 3"}));
  EXPECT_EQ(data::DB::Other().PigBankIsFullShowed(), 2);
}

TEST_F(HomePopups, TheHandOversMoveThePassAndTheVictoriesForward) {
  using S = HomePopupStep;
  Hook(S::BattlePassLevelUp, "pass", false);
  Hook(S::CombinationGift, "combination", false);
  HomePopupHooks::Set(S::VictoriesDialog, [this](HomeVisit&) { Opener("victories")(); });
  Hook(S::Notice, "notice", false);
  const auto order = [this](const char* handOver) {
    shell::SceneMgr::AddTopNode("Test/Dialog");
    // The hand-over is set before the visit that reads it; a null one gives the plain order.
    if (handOver) shell::SceneMgr::SetData(handOver);
    Revisit();
    while (PopDialogManager::Pop()) CloseDialog();
    CloseDialog();
    return TakeJournal();
  };
  EXPECT_EQ(order(nullptr), (Lines{"combination", "pass", "trigger gift 3", "notice"}));
  EXPECT_EQ(order("VictoryBattlePassLevelUp"), (Lines{"pass", "combination", "trigger gift 3", "notice"}));
  EXPECT_EQ(order("VictoriesActivity"), (Lines{"victories", "combination", "pass", "trigger gift 3", "notice"}));
}

TEST_F(HomePopups, SlotsShowOnlyWhenRegisteredAndShownAndRefreshInOrder) {
  Lines refreshed;
  for (const HomeSlot slot : {HomeSlot::LevelTurntable, HomeSlot::PigBank, HomeSlot::GiftButtons})
    HomeEntrances::Register(slot, {.build = [](engine::SceneObject& node) { node.AddChild("Widget"); },
                                   .refresh = [&refreshed, slot](HomeVisit&) {
                                     refreshed.push_back(std::to_string(static_cast<int>(slot)));
                                     return slot != HomeSlot::GiftButtons;
                                   }});
  // The entrances are built when the home tab is made.
  Bar().UpdateLayerInfo();
  game->Frames(2);
  // Forgets the refreshes made while the tab was built.
  refreshed.clear();
  Revisit();
  // The slots' enum values, in ascending order.
  EXPECT_EQ(refreshed, (Lines{"0", "8", "10"}));
  EXPECT_TRUE(FindNode("TopBottom/PigBank/Widget"));
  EXPECT_TRUE(FindNode("TopBottom/LevelTurntable/Widget"));
  // Its refresh returned false, so the node is hidden: FindNode passes over it, while Find on the
  // parent still reaches the widget built inside.
  EXPECT_FALSE(FindNode("TopBottom/GiftButtons"));
  EXPECT_TRUE(FindNode("TopBottom")->Find("GiftButtons/Widget"));
  EXPECT_FALSE(FindNode("TopBottom/Victories"));
}

TEST(HomeVisits, TheFirstActivationWaitsForTheStart) {
  int visits = 0;
  RunningGame game({.passedLevel = 4, .prepare = [&] {
                      // Hooked before the first frame, so a visit made too early would count as a
                      // second one.
                      HomePopupHooks::Set(HomePopupStep::Notice, [&](HomeVisit&) { ++visits; });
                    }});
  EXPECT_EQ(visits, 1);
}

TEST_F(HomePopups, NoBudgetConfiguredStillLetsOnePopUpThrough) {
  data::cf_const::Instance().maxPopupCount = 0;
  Hook(HomePopupStep::Notice, "notice", true);
  Hook(HomePopupStep::GoldBlockBox, "box", false);
  Revisit();
  CloseDialog();
  EXPECT_EQ(TakeJournal(), Lines{"notice"});
}

}  // namespace
}  // namespace screens
