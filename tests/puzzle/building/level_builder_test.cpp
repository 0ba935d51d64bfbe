/*
 * Checks how a level number becomes a playable game: the selector finds the stages, the difficulty
 * managers give stages their rows, and the builder makes the model and fills the scene. Tests
 * either run CreateGame as a routine, frame by frame through Build, or call CreateModel directly
 * when the scene does not matter. Tables, managers and the player's record are shared state, so a
 * test prepares them before it builds. The fixture's tables hold levels that work as well as
 * levels that must be refused.
 */
#include "puzzle/building/level_builder.h"
#include "engine/resources.h"
#include "puzzle/building/level_selector.h"
#include "puzzle/building/shelf_layout.h"
#include "puzzle/difficulty/difficulty_const.h"
#include "puzzle/difficulty/difficulty_level.h"
#include "puzzle/difficulty/dynamic_difficulty_manager.h"
#include "puzzle/difficulty/hard_difficulty_const.h"
#include "puzzle/difficulty/hard_difficulty_manager.h"
#include "puzzle/ports/booster_port.h"
#include "puzzle/ports/gold_product_port.h"
#include "puzzle/puzzle_fixture.h"
#include "puzzle/stash/dynamic_stash.h"

namespace puzzle_test {
namespace {

constexpr int kControlLevel = 50;

class LevelBuilderTest : public PuzzleTest {
 protected:
  // The members declared below are already initialised when this body runs, so it can use
  // resources, shelfRoot and builder.
  LevelBuilderTest() {
    ShelfLayout::RegisterLoaders();
    AddLayout("Plain", R"({"Shelves": [{"Order": 2}, {"Order": 1, "Type": "Single"}, {"Order": 3}]})");
    AddLayout("Singles", R"({"Shelves": [{"Type": "Single"}]})");
    for (const char* room : {"rooms/Red", "rooms/Blue"}) resources.RegisterTemplate(room, [](engine::SceneObject&) {});
    InstallConfig<LevelSceneDataConfig>(
        "1,models/shelves/Plain,rooms/Red\n2,models/shelves/Plain,rooms/Blue\n3,models/shelves/Singles,rooms/Red\n"
        "4,models/shelves/Missing,rooms/Red\n");

    // Id, scene, time, groups.
    std::string stageRows;
    // Rows 3 to 6 serve the refusal cases: scene 3 has only a Single shelf, scene 4 names a model
    // that is not registered, scene 404 has no scene row, and 99 groups exceed the limit of 50 in
    // the difficulty rows.
    for (const auto& [id, scene, time, groups] :
         {std::tuple{1, 1, 0, 12}, {2, 2, 30, 4}, {3, 3, 0, 4}, {4, 4, 0, 4}, {5, 404, 0, 4}, {6, 1, 0, 99}})
      stageRows += foundation::Format("{0},{1},,{2},1:{3},,{3},1|2|3,,,0,0,0,,1,2\n", id, scene, time, groups);
    InstallConfig<LevelDataConfig>(stageRows + "7,1,,0,,,4,,,,0,0,0,,0,0\n");
    // Level 2 names stage 404, which has no row, to show that the other two stages still play.
    // Level 3 ends in hard value 2, which leads to difficulty row 92. Levels 11 to 16 each break
    // in a different way.
    InstallConfig<LevelFixedConfig>(
        "1,1,0,0,0,0,0,0\n2,2|404|1,0|0|1,1,1,0,1,0\n3,1,0,0,0,0,0,2\n"
        "11,,,0,0,0,0,0\n12,1|3,,0,0,0,0,0\n13,4,,0,0,0,0,0\n14,5,,0,0,0,0,0\n15,6,,0,0,0,0,0\n16,7,,0,0,0,0,0\n");
    InstallConfig<LevelStageConfig>("1,1,2|1,\n");
    SetLoop("1,1,1,20,0,0,2,0,0,0,0,0,0\n");
    EditConfig<LevelDataConst>().IsOpenQuestionMarkBlock = 1;

    // Row n is level n and gives 11 - n seconds a group; row 92 is hard level 2.
    std::string difficultyRows;
    const auto addRow = [&](int id, int stage, int level, int seconds) {
      difficultyRows += foundation::Format("{0},{1},{2},1,50,{3},1,1,1,0,1,1,1,1,1,1\n", id, stage, level, seconds);
    };
    for (int level = 1; level <= 9; ++level) addRow(level, 1, level, 11 - level);
    addRow(92, 999, 2, 5);
    InstallConfig<DifficultyLevelConfig>(difficultyRows);
    InstallConfig<DifficultyConst>(
        "DifficultyLevelControl,50,\nDifficultyDefaultStage,1,\nDifficultyStageRange,1:9,\nInLevelFirstDifficulty,1,\n"
        "InLevelPurchaseDifficultyIsOn,1,\nInLevelPurchaseDifficultyGoldFixValue,1,\n"
        "InLevelPurchaseDifficultyFixLimit,5,\n");
    InstallConfig<HardDifficultyConst>("TableStage,999,\nMinLevel,1,\nMaxLevel,9,\n");
    // The managers are initialised after their tables are in place, and the player's level is
    // written after that, so the tests start from level 3.
    DynamicDifficultyManager::Instance().InitData();
    HardDifficultyManager::Instance().InitData();
    data::DB::User().SetDifficultyLevel(3);
    builder.Scene().SetRoots(engine->CreateObject("Room"), shelfRoot, 20);
  }

  // The parse result is dereferenced unchecked, so the text must be a valid layout.
  void AddLayout(const std::string& name, std::string_view text) {
    resources.Register("models/shelves/" + name, std::make_shared<ShelfLayout>(*ShelfLayout::Parse(text, name)));
  }
  static void SetLoop(std::string_view text) {
    InstallConfig<LevelLoopStageConfig>(text);
    LevelSelector::Instance().RefreshLevelLoops();
  }
  // Answers the number of steps.
  int Build(int level, bool isNew = true) {
    // Starting the routine counts as the first step and each further frame as one more. The frame
    // after the loop is not counted.
    const engine::RoutineHandle routine = engine->StartRoutine(builder.CreateGame(isNew, level));
    int steps = 1;
    for (; routine.Running(); ++steps) engine.Frames(1);
    engine.Frames(1);
    // Null when the level was refused.
    game = builder.BuiltGame();
    return steps;
  }
  // Each stage's difficulty row; 0 for a common stash.
  std::vector<int> DifficultyIds() const {
    std::vector<int> ids;
    for (const StageInfo& stage : game->StageInfos()) {
      const auto* stash = dynamic_cast<const DynamicStash*>(stage.Stash.get());
      ids.push_back(stash ? stash->Difficulty().Id : 0);
    }
    return ids;
  }

  engine::Resources& resources = engine::Service<engine::Resources>();
  engine::SceneObject* shelfRoot = engine->CreateObject("Shelves");
  LevelBuilder builder;
};

TEST_F(LevelBuilderTest, AHandMadeLevelTakesTwoStepsMoreThanItHasStages) {
  struct Activity : GoldProductPort {
    void SetGoldProductExist(const std::vector<const LevelData*>&, bool open, const std::vector<bool>& flags) override {
      stages = open ? flags : std::vector<bool>{};
    }
    std::vector<bool> stages;
  };
  const Activity& gold = engine::Provide<GoldProductPort>(std::make_unique<Activity>());
  EXPECT_EQ(Build(1), 3);
  EXPECT_FALSE(builder.IsDifficult() || game->IsMoreStage() || game->StageInfos()[0].IsOutLockedShelf);
  EXPECT_EQ(game->Level().QuestionMarkBlockRule().QuestionMarkBlockCount(), 0);

  // Stages 2 and 1 remain after 404 is dropped, so the build takes 2 + 2 = 4 steps, and one error
  // is logged for the dropped stage.
  EXPECT_EQ(Build(2), 4);
  EXPECT_THAT(log.Errors(), ElementsAre(" levelFixed id:2,levelData not have level id:404"));
  EXPECT_TRUE(builder.IsDifficult() && !builder.IsHard() && game->StageInfos()[1].IsOutLockedShelf);
  EXPECT_EQ(game->Level().QuestionMarkBlockRule().QuestionMarkBlockCount(), 2);
  EXPECT_EQ(game->CurrentLevel(), 2);
  EXPECT_EQ(game->OriginalLevelID(), 2);
  // Stage 2 brings 4 groups and stage 1 brings 12, with three goods to a group: 48.
  EXPECT_EQ(game->AllProductCount(), (4 + 12) * 3);
  EXPECT_THAT(DifficultyIds(), ElementsAre(0, 0));
  EXPECT_THAT(gold.stages, ElementsAre(false, true));
}

TEST_F(LevelBuilderTest, TheSceneHoldsOneHiddenModelPerStageAndKeepsItsRoom) {
  Build(1);
  // The handle turns false once its object is destroyed, so it can tell a kept room from a rebuilt
  // one. Levels 1 and 3 both use scene 1 with the Red room.
  const engine::Handle<engine::SceneObject> red = builder.Scene().Room();
  Build(3);
  EXPECT_EQ(builder.Scene().Room(), red.Get());

  // The first stage decides the room: stage 2 uses the Blue scene, although the second stage's
  // scene names Red.
  Build(2);
  EXPECT_FALSE(red);
  EXPECT_EQ(builder.Scene().Room()->Name(), "Blue");
  ASSERT_EQ(shelfRoot->ChildCount(), 2u);
  const auto& second = builder.Scene().ShelfModels()[1];
  EXPECT_FALSE(second->ActiveSelf());
  // One model further along is one spacing of 20 to the left.
  EXPECT_EQ(second->GetTransform().LocalPosition().x, -20);
  const PlaceHolderList& markers = game->StageInfos()[1].Shelves;
  ASSERT_EQ(markers.size(), 3u);
  EXPECT_TRUE(markers[0]->Object().IsChildOf(second.Get()));
  // The Single shelf is written second in the layout but has Order 1, so it comes first.
  EXPECT_EQ(markers[0]->Type(), ShelfType::Single);
  EXPECT_EQ(Shelf(0).Type(), ShelfType::Single);
}

TEST_F(LevelBuilderTest, TheTimeSumsTheStagesAndTheWinStreak) {
  struct Streak : BoosterPort {
    int GetTimeChangeValue() override { return 15; }
  };
  // Stage 2 has its own 30 seconds. Stage 1 has time 0, so its 12 groups are paid at 10 seconds
  // each, giving 150.
  EXPECT_EQ(builder.CreateModel(true, 2)->Timer(), 30 + 12 * 10);
  engine::Provide<BoosterPort>(std::make_unique<Streak>());
  // Level 1 has stage 1 alone: 120 seconds plus the 15 of the streak.
  EXPECT_EQ(builder.CreateModel(true, 1)->Timer(), 135);
}

TEST_F(LevelBuilderTest, AHardLevelIsDynamicBeforeTheDifficultyTakesControl) {
  // The player has not been moved to the control level here, yet the stage gets a dynamic stash
  // from row 92 at 5 seconds a group.
  Build(3);
  EXPECT_TRUE(builder.IsHard());
  EXPECT_THAT(DifficultyIds(), ElementsAre(92));
  EXPECT_EQ(game->Timer(), 12 * 5);
}

TEST_F(LevelBuilderTest, ALoopStepsCorrectionCountsOnce) {
  data::DB::User().SetMaxPassedLevel(kControlLevel);
  Build(1);
  EXPECT_THAT(DifficultyIds(), ElementsAre(3));
  // The loop step corrects the level by 2, so the first build moves the player from 3 to 5. The
  // rebuild with isNew false must stay at 5 and not reach 7.
  for (const bool isNew : {true, false}) {
    Build(51, isNew);
    EXPECT_THAT(DifficultyIds(), ElementsAre(1, 5)) << "the first of two stages is the warm-up";
    EXPECT_EQ(data::DB::User().DifficultyLevel(), 5);
    // The first stage keeps its own 30 seconds, and row 5 gives the second 11 - 5 = 6 seconds a
    // group.
    EXPECT_EQ(game->Timer(), 30 + 12 * 6);
  }
}

TEST_F(LevelBuilderTest, APurchaseEasesTheRunningMiddleStage) {
  data::DB::User().SetMaxPassedLevel(kControlLevel);
  InstallConfig<LevelFixedConfig>("1,2|1|2,,0,0,0,0,0\n");
  Build(1);
  // Stage indexes start at 0, so this is the middle of three. The gold fix of 1 takes its row from
  // 3 to 2, even though another stage was built after it.
  game->SetCurrentStage(1);
  game->Level().FillAllShelves();
  DynamicDifficultyManager::Instance().ChangeDifficultyInLevelWithType(
      DynamicDifficultyManager::ChangeDifficultyType::Gold, false);
  EXPECT_EQ(DifficultyIds()[1], 2);
}

TEST_F(LevelBuilderTest, ALevelThatTheTablesCannotServeIsRefused) {
  data::DB::User().SetMaxPassedLevel(kControlLevel);
  // With no loop rows, level 20, which has no hand-made row either, finds nothing to play.
  SetLoop("");
  const std::pair<int, const char*> cases[] = {
      {11, "not have stageInfos"},
      {12, "LevelData 3: SceneId 3 has no common shelf"},
      {13, "LevelData 4: SceneId 4 has no shelf model"},
      {14, "LevelData 5: SceneId 404 has no shelf model"},
      {15, "load dynamic difficulty error. difficultyLevel 3 GetFixedDifficultyLevel3"},
      {16, "LevelData 7: no goods"},
      {20, "levelID:20, LevelLoopStage has no rows"}};
  for (const auto& [level, error] : cases) {
    // A good level is built first, so the checks also prove that a refusal clears the earlier game
    // and its shelf models.
    Build(1);
    Build(level);
    EXPECT_EQ(game, nullptr) << level;
    EXPECT_EQ(shelfRoot->ChildCount(), 0u) << level;
    EXPECT_EQ(builder.CreateModel(true, level), nullptr) << level;
    // Each error is counted twice, once for Build and once for CreateModel.
    EXPECT_EQ(log.Count(error), 2) << error;
  }
}

TEST_F(LevelBuilderTest, ARefusedLevelDoesNotMoveThePlayersDifficulty) {
  data::DB::User().SetMaxPassedLevel(kControlLevel);
  // Stage 6 has too many groups for any row, so the build fails after the loop step was picked.
  // Its correction of 2 must not reach the player's record.
  InstallConfig<LevelStageConfig>("1,1,6,\n");
  LevelSelector::Instance().RefreshLevelLoops();
  EXPECT_EQ(builder.CreateModel(true, 51), nullptr);
  EXPECT_EQ(data::DB::User().DifficultyLevel(), 3);
}

TEST_F(LevelBuilderTest, AReplacedGameRunsNoneOfItsDelayedSteps) {
  // Holding the pointer keeps the old game alive, so its step must be cancelled by the replacement
  // and not merely by the game's destruction.
  const std::shared_ptr<Game> replaced = builder.CreateModel(true, 1);
  replaced->DelayedSteps().Schedule(0.1f, [] { ADD_FAILURE(); });
  builder.CreateModel(true, 1);
  Wait(1);
}

}  // namespace
}  // namespace puzzle_test
