/*
 * Plays the wheel dialog inside a running game and checks it from three sides: the dialog's own
 * counters and items, the stored Turntable and Bag records, and the nodes on screen. A test opens
 * the wheel through the activities service, clicks, and then has to let game time pass, because
 * spins, prize flights and closing take frames. Rewarded videos stay unanswered until a test
 * finishes them, so the moment and the outcome of a video are chosen by the test. What the dialog
 * reports on closing is collected by the fixture and compared at the end.
 */
#include "activities/turntable/turntable_dialog.h"
#include "activities/turntable/turntable_entrance.h"
#include "activities/turntable/turntable_view.h"

#include <gmock/gmock.h>

#include "data/db.h"
#include "data/records/bag.h"
#include "foundation/events/dispatcher_mgr.h"
#include "data/records/turntable.h"
#include "data/records/user.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "play/ports/activities_port.h"
#include "shell/kit/palette.h"
#include "support/config_fixture.h"
#include "support/contrast.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/scripted_ads.h"
#include "support/ui_layers.h"

namespace activities {
namespace {

using data::DB;
using testing_support::ScriptedAds;

// Level 5 is passed because the first wheel falls due there, so a test can open one without
// playing.
class TurntableDialogTest : public testing::Test {
 protected:
  // Members are built before this body runs, so the scripted ads are installed into a game that
  // already exists.
  TurntableDialogTest() { ads = &ScriptedAds::Install(); }
  TurntableDialog* Open() {
    // The callback keeps `this`, so the fixture must outlive the dialog; `game` is a member and
    // the closings are read before it goes.
    engine::Service<play::ActivitiesPort>().ShowTurntable(shell::LayerEnum::Popup, [this](bool watched) {
      closings.push_back(watched);
    });
    game.Seconds(0.6);
    engine::SceneObject* node = testing_support::FindNode("TurntableDialog0");
    // The node's name ends in 0 or 1, so both are tried. Null means that no dialog opened, which
    // the test of a group without sectors relies on.
    if (!node) node = testing_support::FindNode("TurntableDialog1");
    return node ? node->GetComponent<TurntableDialog>() : nullptr;
  }
  // Spinning() stays true until the prize has landed on its display, so this waits for the flight
  // as well as for the wheel. The limit of 20 keeps a wheel that never stops from hanging the
  // test.
  void SpinToRest(TurntableDialog& dialog) { game.RunUntil([&] { return !dialog.Spinning(); }, 20); }
  // Counts the sectors won on this wheel so far, not by the last spin: after the free spin and one
  // video spin it gives 2.
  static int Won(const TurntableDialog& dialog) {
    return static_cast<int>(std::ranges::count_if(dialog.Items(), [](const auto& item) { return item.isSelect; }));
  }

  testing_support::RunningGame game{{.passedLevel = 5}};
  ScriptedAds* ads = nullptr;
  // One entry per closing call, true if a video was watched. Comparing the whole list also catches
  // a callback that runs twice.
  std::vector<bool> closings;
};

TEST_F(TurntableDialogTest, TheFreeSpinThenTheVideoSpinsThenCloseTellsAVideoWasWatched) {
  ASSERT_TRUE(engine::Service<play::ActivitiesPort>().CheckTurntableLevelProgressComplete());
  TurntableDialog* dialog = Open();
  ASSERT_TRUE(dialog);
  // Opening stores the level, and the next stretch counts from it: 5 + 8 levels makes the next
  // wheel due at 13.
  EXPECT_EQ(DB::Turntable().LastOpenTurntableLevel(), 5);
  EXPECT_FALSE(engine::Service<play::ActivitiesPort>().CheckTurntableLevelProgressComplete()) << "the next is at 13";
  EXPECT_EQ(dialog->FreeTimes(), 1);
  EXPECT_FALSE(testing_support::FindNode("TurntableDialog0/Root/Video") ||
               testing_support::FindNode("TurntableDialog1/Root/Video"))
      << "free spins come first";
  dialog->ClickFree();
  SpinToRest(*dialog);
  EXPECT_EQ(Won(*dialog), 1);
  EXPECT_EQ(dialog->FreeTimes(), 0);

  dialog->ClickAd();
  // A failed video must cost nothing: the won count stays 1 and the two video spins stay 2.
  ads->FinishVideo("fail");
  EXPECT_EQ(Won(*dialog), 1) << "no spin";
  EXPECT_EQ(dialog->AdTimes(), 2);
  dialog->ClickAd();
  ads->FinishVideo("succ");
  SpinToRest(*dialog);
  EXPECT_EQ(Won(*dialog), 2);
  EXPECT_EQ(dialog->AdTimes(), 1);
  EXPECT_EQ(DB::Turntable().WatchAdTimesOneDay(), 1);
  // Both wins are stored, the free one and the one from the video; the failed attempt added no id.
  EXPECT_EQ(DB::Turntable().CurrentGetRewardIds().Count(), 2);

  dialog->ClickClose();
  game.Seconds(0.6);
  EXPECT_THAT(closings, testing::ElementsAre(true));
}

// Each of the two looks: slices drawn in turn in two colours, white amounts that read on them, gold coins that stand
// out from them, and prizes that stay upright at rest and while the wheel turns.
class TurntableLook : public TurntableDialogTest, public testing::WithParamInterface<int> {
 protected:
  static glm::vec3 UpOf(const engine::SceneObject& node) { return node.GetTransform().Up(); }
  // The up vector's y is the cosine of the tilt, so 0.999 allows about 2.5 degrees. A prize that
  // turned along with a cell at 60 degrees would give 0.5.
  void ExpectUpright(const engine::SceneObject& rotate, const char* when) {
    for (int i = 1; i <= TurntableDialog::kSectors; ++i) {
      const engine::SceneObject* prize = rotate.Find("Cell" + std::to_string(i) + "/Prize");
      // An ASSERT in a helper leaves the helper and not the test, so the caller goes on after a
      // missing prize, with the failure recorded.
      ASSERT_TRUE(prize);
      EXPECT_GT(UpOf(*prize).y, 0.999f) << "sector " << i << " " << when;
    }
  }
};

TEST_P(TurntableLook, SlicesAreDrawnAndPrizesReadUprightOnThem) {
  // The skin is stored before Open so that the dialog is built with the look under test.
  DB::Turntable().SetCurrentSkinId(GetParam());
  TurntableDialog* dialog = Open();
  ASSERT_TRUE(dialog);
  const engine::SceneObject* rotate = testing_support::FindNode("Wheel/Rotate");
  ASSERT_TRUE(rotate);
  std::vector<engine::Color> colours;
  for (int i = 1; i <= TurntableDialog::kSectors; ++i) {
    const engine::SceneObject* cell = rotate->Find("Cell" + std::to_string(i));
    const auto* slice = rotate->Find("Slices/Slice" + std::to_string(i))->GetComponent<engine::Image>();
    ASSERT_TRUE(slice && slice->Object().ActiveInTree());
    EXPECT_EQ(slice->GetFillMethod(), engine::FillMethod::Radial);
    EXPECT_FLOAT_EQ(slice->FillAmount(), 1.f / TurntableDialog::kSectors) << "a sector's share of the disc";
    const engine::Color colour = slice->GetColor();
    colours.push_back(colour);
    const auto* amount = cell->Find("Prize/Value")->GetComponent<engine::Text>();
    EXPECT_FALSE(amount->GetText().empty());
    EXPECT_GE(testing_support::Contrast(amount->GetColor(), colour), 4.5f) << "the amount of sector " << i;
    EXPECT_GE(testing_support::Contrast(shell::kit::kGold, colour), 3.f) << "a coin on sector " << i;
  }
  // The modulo compares the last slice with the first as well, since they touch on the disc. Two
  // alternating colours pass this with an even number of sectors; with an odd number the ends
  // would match.
  for (std::size_t i = 0; i < colours.size(); ++i)
    EXPECT_NE(colours[i], colours[(i + 1) % colours.size()]) << "sectors " << i + 1 << " and the next";
  EXPECT_NE(rotate->Find("Border1"), nullptr) << "lines part the slices";

  ExpectUpright(*rotate, "at rest");
  dialog->ClickFree();
  game.Seconds(0.7);
  // Guards the next check: if the wheel had already stopped, "while the wheel turns" would be
  // tested on a wheel at rest.
  ASSERT_TRUE(dialog->Spinning());
  ExpectUpright(*rotate, "while the wheel turns");
  SpinToRest(*dialog);
  game.Frames(1);
  ExpectUpright(*rotate, "where it stopped");
}

INSTANTIATE_TEST_SUITE_P(Skins, TurntableLook, testing::Values(0, 1));

}  // namespace
}  // namespace activities

namespace activities {
namespace {

TEST_F(TurntableDialogTest, HomesEntranceShowsTheLevelsTowardTheWheelAndOpensItWhenDue) {
  // The count belongs to the stretch before the due wheel. Opening the wheel starts the next
  // stretch at level 5, so the same label then reads 0 of 8.
  EXPECT_EQ(testing_support::TextAt("LevelTurntable/Progress/Count"), "5/5");
  ASSERT_TRUE(testing_support::Click("LevelTurntable/Wheel"));
  game.Seconds(0.6);
  ASSERT_TRUE(testing_support::FindNode("TurntableDialog0"));
  EXPECT_EQ(testing_support::TextAt("LevelTurntable/Progress/Count"), "0/8") << "the next stretch";
}

// Each of the two looks: slices drawn in turn in two colours, white amounts that read on them, gold coins that stand
// out from them, and prizes that stay upright at rest and while the wheel turns.
}  // namespace
}  // namespace activities

namespace activities {
namespace {

TEST_F(TurntableDialogTest, ASecondAnswerToOneVideoSpinsAndCountsNothing) {
  TurntableDialog* dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->ClickFree();
  SpinToRest(*dialog);
  // Answers success twice within the request itself, before any frame has passed. If the second
  // answer counted, three sectors would be won, two videos recorded and no video spin left.
  struct Twice : ScriptedAds {
    void ShowRewardedVideo(Callback callback, play::REWARD_PLACE) override {
      callback("succ");
      callback("succ");
    }
  };
  // From here the dialog asks this port for videos, so the fixture's `ads` must not be used to
  // finish one.
  engine::Provide<play::AdsPort>(std::make_unique<Twice>());
  dialog->ClickAd();
  SpinToRest(*dialog);
  EXPECT_EQ(Won(*dialog), 2);
  EXPECT_EQ(DB::Turntable().WatchAdTimesOneDay(), 1);
  EXPECT_EQ(dialog->AdTimes(), 1);
}

TEST_F(TurntableDialogTest, AGroupWithoutSectorsCallsBackAtOnce) {
  DB::Turntable().SetCurrentGroupId(99);  // no such group
  EXPECT_EQ(Open(), nullptr);
  // The caller still gets its answer, false, though no dialog was shown; without it a flow waiting
  // for the wheel to close would hang.
  EXPECT_THAT(closings, testing::ElementsAre(false));
  EXPECT_EQ(DB::Turntable().LastOpenTurntableLevel(), 0) << "nothing was opened";
}

// Each of the two looks: slices drawn in turn in two colours, white amounts that read on them, gold coins that stand
// out from them, and prizes that stay upright at rest and while the wheel turns.
}  // namespace
}  // namespace activities

namespace activities {
namespace {

// Lamps are held by handles, so one that is gone is skipped before its state is asked.
int Lit(const TurntableView& view) {
  return static_cast<int>(
      std::ranges::count_if(view.BrightLamps(), [](const auto& bright) { return bright && bright->ActiveSelf(); }));
}

TEST_F(TurntableDialogTest, TheRimHasTwoLampsASectorEveryOtherLitAndTheyBlinkUntilTheWonSectorStops) {
  TurntableDialog* dialog = Open();
  ASSERT_TRUE(dialog);
  TurntableView* view = dialog->Object().GetComponentInChildren<TurntableView>();
  ASSERT_NE(view, nullptr);
  ASSERT_EQ(view->LampCount(), 12u);
  ASSERT_EQ(view->BrightLamps().size(), 12u);
  EXPECT_EQ(Lit(*view), 6);
  EXPECT_TRUE(view->BrightLamps()[0]->ActiveSelf());
  EXPECT_FALSE(view->BrightLamps()[1]->ActiveSelf());
  // Moving to another sector inverts the lamps: the even indexes, lit at first, go dark and the
  // odd ones light up.
  view->SetLamp(2);
  EXPECT_FALSE(view->BrightLamps()[0]->ActiveSelf()) << "every lamp switches";
  EXPECT_TRUE(view->BrightLamps()[1]->ActiveSelf());
  // A second Init must reuse the lamps; making them again would give 24.
  view->Init(true, 6);
  EXPECT_EQ(view->LampCount(), 12u) << "made once";

  dialog->ClickFree();
  SpinToRest(*dialog);
  const auto won = std::ranges::find_if(dialog->Items(), [](const auto& item) { return item.isSelect; });
  ASSERT_NE(won, dialog->Items().end());
  // Items are counted from 0 and areas from 1, hence the + 1.
  const int wonArea = static_cast<int>(won - dialog->Items().begin()) + 1;
  const bool first = view->BrightLamps()[0]->ActiveSelf();
  // Naming the sector the view already has changes no lamp. That makes this call a probe:
  // unchanged lamps show that the last sector the spin reported was the won one.
  view->SetLamp(wonArea);
  EXPECT_EQ(view->BrightLamps()[0]->ActiveSelf(), first) << "the pointer rests on a won sector";
  // The next sector, wrapping at the end: 3 gives 4, and 6 gives 1. As a real change it must
  // switch the lamps.
  view->SetLamp(wonArea % 6 + 1);
  EXPECT_NE(view->BrightLamps()[0]->ActiveSelf(), first);
}

TEST_F(TurntableDialogTest, ThePrizeFliesToItsDisplayWhichThenShowsItAndTheBagsCountMovesOnArrival) {
  TurntableDialog* dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->ClickFree();
  // The flying icon appears once the wheel has stopped, and by then the prize is already in the
  // bag.
  game.RunUntil([&] { return dialog->Object().Find("Prop") != nullptr; }, 20);
  const auto won = std::ranges::find_if(dialog->Items(), [](const auto& item) { return item.isSelect; });
  ASSERT_NE(won, dialog->Items().end());
  const auto prop = static_cast<data::PropID>(won->reward->Rewards[0]);
  const int count = won->reward->Rewards[1];
  // Read after the grant, so it includes the prize. Finding the same number after the landing
  // proves that the arrival does not grant it again.
  const int granted = DB::Bag().GetProp(prop);
  std::vector<std::pair<int, int>> shown;
  // Listens for the count shown to the player, which moves later than the stored one. `this` is
  // the key under which the listener is removed.
  foundation::DispatcherMgr::On("Update" + data::ToString(prop), this,
                                [&shown](int from, int to) { shown.emplace_back(from, to); });

  game.Seconds(0.6);
  EXPECT_TRUE(dialog->Spinning()) << "the buttons wait for the prize";
  EXPECT_FALSE(dialog->Object().Find("Root/Reward")->ActiveSelf()) << "the display waits too";
  EXPECT_TRUE(shown.empty());
  game.RunUntil([&] { return !dialog->Spinning(); }, 5);
  // The listener writes to the local `shown`, so it has to go before the test returns.
  foundation::DispatcherMgr::OffAll(this);
  EXPECT_EQ(dialog->Object().Find("Prop"), nullptr) << "the icon is gone";
  EXPECT_TRUE(dialog->Object().Find("Root/Reward")->ActiveSelf());
  EXPECT_EQ(testing_support::TextAt("Root/Reward/Value"), "+" + std::to_string(count));
  EXPECT_EQ(DB::Bag().GetProp(prop), granted) << "granted once, at the stop";
  ASSERT_EQ(shown.size(), 1u);
  // The display steps from the count before the prize to the count after it, in one event.
  EXPECT_EQ(shown[0].first + count, shown[0].second);
}

TEST_F(TurntableDialogTest, APrizeInTheAirDiesWithItsDialog) {
  TurntableDialog* dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->ClickFree();
  game.RunUntil([&] { return dialog->Object().Find("Prop") != nullptr; }, 20);
  // The handle turns empty when its object is destroyed, so it can be asked afterwards; a plain
  // pointer would dangle.
  engine::Handle<engine::SceneObject> icon = dialog->Object().Find("Prop");
  dialog->Owner().Destroy(&dialog->Object());
  // Runs on well after the dialog is gone, so a flight that still moved the icon would act on a
  // destroyed object here.
  game.Seconds(2);
  EXPECT_FALSE(icon) << "stopped and destroyed";
}

TEST_F(TurntableDialogTest, ThePlainEntranceOpensTheWheelWhateverTheProgress) {
  TurntableDialog* dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->ClickClose();
  game.Seconds(0.6);
  // The first opening used up the due wheel, so progress cannot be what opens the second one.
  ASSERT_FALSE(engine::Service<play::ActivitiesPort>().CheckTurntableLevelProgressComplete());
  engine::SceneObject* slot = game->CreateObject("Slot");
  ASSERT_NE(TurntableEntrance::Build(*slot), nullptr);
  slot->GetComponent<TurntableEntrance>()->OnClickButton();
  game.Seconds(0.6);
  EXPECT_TRUE(testing_support::FindNode("TurntableDialog0") || testing_support::FindNode("TurntableDialog1"));
}

// Each of the two looks: slices drawn in turn in two colours, white amounts that read on them, gold coins that stand
// out from them, and prizes that stay upright at rest and while the wheel turns.
}  // namespace
}  // namespace activities
