#include "activities/turntable/turntable_dialog.h"

#include <gmock/gmock.h>

#include "data/db.h"
#include "data/records/turntable.h"
#include "data/records/user.h"
#include "play/ports/activities_port.h"
#include "support/config_fixture.h"
#include "support/pointer_driver.h"
#include "support/running_game.h"
#include "support/scripted_ads.h"
#include "support/ui_layers.h"

namespace activities {
namespace {

using data::DB;
using testing_support::ScriptedAds;

class TurntableDialogTest : public testing::Test {
 protected:
  TurntableDialogTest() { ads = &ScriptedAds::Install(); }
  TurntableDialog* Open() {
    engine::Service<play::ActivitiesPort>().ShowTurntable(shell::LayerEnum::Popup, [this](bool watched) {
      closings.push_back(watched);
    });
    game.Seconds(0.6);
    engine::SceneObject* node = testing_support::FindNode("TurntableDialog0");
    if (!node) node = testing_support::FindNode("TurntableDialog1");
    return node ? node->GetComponent<TurntableDialog>() : nullptr;
  }
  void SpinToRest(TurntableDialog& dialog) { game.RunUntil([&] { return !dialog.Spinning(); }, 20); }
  static int Won(const TurntableDialog& dialog) {
    return static_cast<int>(std::ranges::count_if(dialog.Items(), [](const auto& item) { return item.isSelect; }));
  }

  testing_support::RunningGame game{{.passedLevel = 5}};
  ScriptedAds* ads = nullptr;
  std::vector<bool> closings;
};

TEST_F(TurntableDialogTest, TheFreeSpinThenTheVideoSpinsThenCloseTellsAVideoWasWatched) {
  ASSERT_TRUE(engine::Service<play::ActivitiesPort>().CheckTurntableLevelProgressComplete());
  TurntableDialog* dialog = Open();
  ASSERT_TRUE(dialog);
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
  ads->FinishVideo("fail");
  EXPECT_EQ(Won(*dialog), 1) << "no spin";
  EXPECT_EQ(dialog->AdTimes(), 2);
  dialog->ClickAd();
  ads->FinishVideo("succ");
  SpinToRest(*dialog);
  EXPECT_EQ(Won(*dialog), 2);
  EXPECT_EQ(dialog->AdTimes(), 1);
  EXPECT_EQ(DB::Turntable().WatchAdTimesOneDay(), 1);
  EXPECT_EQ(DB::Turntable().CurrentGetRewardIds().Count(), 2);

  dialog->ClickClose();
  game.Seconds(0.6);
  EXPECT_THAT(closings, testing::ElementsAre(true));
}

}  // namespace
}  // namespace activities

namespace activities {
namespace {

TEST_F(TurntableDialogTest, HomesEntranceShowsTheLevelsTowardTheWheelAndOpensItWhenDue) {
  EXPECT_EQ(testing_support::TextAt("LevelTurntable/Progress/Count"), "5/5");
  ASSERT_TRUE(testing_support::Click("LevelTurntable/Wheel"));
  game.Seconds(0.6);
  ASSERT_TRUE(testing_support::FindNode("TurntableDialog0"));
  EXPECT_EQ(testing_support::TextAt("LevelTurntable/Progress/Count"), "0/8") << "the next stretch";
}

}  // namespace
}  // namespace activities

namespace activities {
namespace {

TEST_F(TurntableDialogTest, ASecondAnswerToOneVideoSpinsAndCountsNothing) {
  TurntableDialog* dialog = Open();
  ASSERT_TRUE(dialog);
  dialog->ClickFree();
  SpinToRest(*dialog);
  struct Twice : ScriptedAds {
    void ShowRewardedVideo(Callback callback, play::REWARD_PLACE) override {
      callback("succ");
      callback("succ");
    }
  };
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
  EXPECT_THAT(closings, testing::ElementsAre(false));
  EXPECT_EQ(DB::Turntable().LastOpenTurntableLevel(), 0) << "nothing was opened";
}

}  // namespace
}  // namespace activities
