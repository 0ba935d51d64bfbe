/*
 * Drives the bottom tab bar through clicks, emitted events and simulated time, and checks which
 * tab is shown, where its content stands and what the fixture journals. Boot takes a callback that
 * registers templates, and so decides which tabs have content. Booting leaves journal lines of its
 * own, so a test empties the journal before the step it is about. A "change" line is written when
 * a switch begins and an "end" line when it is over, so their order shows how two slides met.
 */
#include "home_fixture.h"
#include "screens/home/scene_main.h"
#include "shell/ports/home_screen_port.h"
#include "shell/widgets/m_button.h"

namespace screens {
namespace {

void RegisterShopTab() {
  engine::Service<engine::Resources>().RegisterTemplate(SceneMainBottom::kShopTab, [](engine::SceneObject& root) {
    shell::kit::Stretch(root);
  });
}

// Shown content rests at 0; above 0 it lies to the right, below 0 to the left.
float X(engine::SceneObject* node) { return node->GetTransform().LocalPosition().x; }

struct HomeTabs : HomeTest {
  HomeTabs() { Boot(RegisterShopTab); }
  // The name must exist under Bottom, because the node found is used unchecked.
  shell::MButton* Tab(const char* name) { return FindNode(std::string("Bottom/") + name)->GetComponent<shell::MButton>(); }
};

// The team and energy tabs as a build without teams has them: no content.
struct HomeTabsWithoutTeams : HomeTest {
  HomeTabsWithoutTeams() {
    Boot([] {
      RegisterShopTab();
      auto& resources = engine::Service<engine::Resources>();
      // An empty pointer under a path stands for a tab without content. The shop keeps its
      // template, so one bar has both kinds of tab.
      for (const char* path : {SceneMainBottom::kTeamTab, SceneMainBottom::kEnergyTab})
        resources.Register(path, std::shared_ptr<engine::Template>());
    });
  }
};

TEST_F(HomeTabs, TheFirstPressLoadsTheHomeTabWithoutASlide) {
  // The number names the tab that was reached: 2 for home here, 1 for the shop in the tests below.
  EXPECT_EQ(TakeJournal(), (Lines{"change", "end 2"}));
  EXPECT_EQ(Bar().CurrentButton(), Tab("HomeTab"));
  EXPECT_FALSE(Tab("HomeTab")->Interactable());
  EXPECT_EQ(TextAt("LevelButton"), "Level 5");
  EXPECT_EQ(X(Bar().CurrentContent()), 0);
}

TEST_F(HomeTabs, PressingTheShownTabChangesNothing) {
  TakeJournal();
  engine::SceneObject* content = Bar().CurrentContent();
  // The bar is called directly because the button of the shown tab is not interactable; the bar
  // itself must ignore the repeat.
  Bar().ClickBtn(Tab("HomeTab"));
  game->Seconds(0.5);
  EXPECT_THAT(journal, testing::IsEmpty());
  EXPECT_EQ(Bar().CurrentContent(), content);
}

TEST_F(HomeTabs, TheShopOnTheLeftPushesHomeOutToTheRight) {
  TakeJournal();
  // A handle, because the home content is destroyed at the end of the slide and the handle then
  // turns false.
  const engine::Handle<engine::SceneObject> home = Bar().CurrentContent();
  ASSERT_TRUE(Click("Bottom/Shop"));
  engine::SceneObject* shop = Bar().CurrentContent();
  EXPECT_EQ(TakeJournal(), Lines{"change"});
  // Both contents are still moving at 0.15 s; after 0.2 s more, 0.35 s in all, the slide is over.
  game->Seconds(0.15);
  EXPECT_GT(X(home.Get()), 0);
  EXPECT_LT(X(shop), 0);
  game->Seconds(0.2);
  EXPECT_EQ(TakeJournal(), Lines{"end 1"});
  EXPECT_EQ(X(shop), 0);
  EXPECT_FALSE(home);
  EXPECT_TRUE(Tab("HomeTab")->Interactable());
  EXPECT_FALSE(Tab("Shop")->Interactable());
}

TEST_F(HomeTabs, ASecondSwitchMidSlideEndsTheFirstAtOnce) {
  TakeJournal();
  ASSERT_TRUE(Click("Bottom/Shop"));
  game->Seconds(0.1);
  engine::SceneObject* shop = Bar().CurrentContent();
  ASSERT_TRUE(Click("Bottom/HomeTab"));
  // The second "change" stands before "end 1": the new switch begins, then cuts the shop's slide
  // short.
  EXPECT_EQ(TakeJournal(), (Lines{"change", "change", "end 1"}));
  game->Seconds(0.35);
  EXPECT_EQ(TakeJournal(), Lines{"end 2"});
  EXPECT_NE(Bar().CurrentContent(), shop);
  EXPECT_EQ(X(Bar().CurrentContent()), 0);
}

TEST_F(HomeTabsWithoutTeams, ATabWithoutContentIsHiddenAndNeverSwitchedTo) {
  EXPECT_FALSE(FindNode("Bottom/Team"));
  EXPECT_FALSE(FindNode("Bottom/GetEnergy"));
  EXPECT_TRUE(FindNode("Bottom/Shop"));
  TakeJournal();
  // FindNode does not return the hidden button, but Find on its parent does, so the press reaches
  // the bar and must be ignored there.
  Bar().ClickBtn(FindNode("Bottom")->Find("Team")->GetComponent<shell::MButton>());
  EXPECT_THAT(journal, testing::IsEmpty());
  EXPECT_FALSE(Bar().ClickBtnTeam());
}

TEST_F(HomeTabs, ActiveHomeBtnReturnsToTheHomeTab) {
  ASSERT_TRUE(Click("Bottom/Shop"));
  // Lets the shop's slide finish, so that its "end 1" is discarded with the journal below.
  game->Seconds(0.5);
  TakeJournal();
  foundation::DispatcherMgr::Emit("ActiveHomeBtn");
  game->Seconds(0.5);
  EXPECT_EQ(TakeJournal(), (Lines{"change", "end 2"}));
  EXPECT_EQ(Bar().CurrentButton(), Tab("HomeTab"));
}

TEST_F(HomeTabs, TheStoreButtonGoesToTheShopTab) {
  ASSERT_TRUE(Click("Top/Store"));
  EXPECT_EQ(Bar().CurrentButton(), Tab("Shop"));
}

TEST_F(HomeTabs, TheBarsLeaveAndComeBack) {
  SceneMain& main = *SceneMain::ins();
  const float top = main.Nodes().tfTop->GetTransform().LocalPosition().y;
  const float bottom = main.Nodes().tfBottom->GetTransform().LocalPosition().y;
  foundation::DispatcherMgr::Emit("MainMenuMoveUp", true);
  game->Seconds(0.35);
  // The top bar rises by 130 + 200 = 330 and the bottom bar sinks by 150; the way back must end
  // exactly where each began.
  EXPECT_EQ(main.Nodes().tfTop->GetTransform().LocalPosition().y, top + 130 + 200);
  EXPECT_EQ(main.Nodes().tfBottom->GetTransform().LocalPosition().y, bottom - 150);
  foundation::DispatcherMgr::Emit("MainMenuMoveUp", false);
  game->Seconds(0.35);
  EXPECT_EQ(main.Nodes().tfTop->GetTransform().LocalPosition().y, top);
  EXPECT_EQ(main.Nodes().tfBottom->GetTransform().LocalPosition().y, bottom);
}

}  // namespace
}  // namespace screens

namespace screens {
namespace {

struct StoreOpener : shell::HomeScreenPort {
  std::vector<std::string> opened;
  void OpenStoreDialog(const std::string& type, const std::string& way, bool) override {
    opened.push_back(type + " " + way);
  }
};

TEST_F(HomeTest, WithoutAShopTabTheStoreButtonOpensThePopUpStore) {
  StoreOpener* store = nullptr;
  Boot([&] {
    engine::Service<engine::Resources>().Register<engine::Template>(SceneMainBottom::kShopTab, nullptr);
    // The registry owns the opener; the reference that Provide returns lets the test read it after
    // the boot.
    store = &engine::Provide<shell::HomeScreenPort>(std::make_unique<StoreOpener>());
  });
  ASSERT_TRUE(Click("Top/Store"));
  EXPECT_EQ(store->opened, std::vector<std::string>{"NoGold Home"});
}

}  // namespace
}  // namespace screens

namespace screens {
namespace {

// Every tab but home lies over the home screen: its first child covers the tab area with an opaque colour, so
// that neither the title nor the showcase behind shows through.
class AnOtherTab : public HomeTest, public testing::WithParamInterface<const char*> {};

TEST_P(AnOtherTab, HidesTheHomeScreenBehindIt) {
  Boot(nullptr, 25);
  LayerManager::Instance().GetLayerController(LayerEnum::Popup)->CloseAll();
  game->Seconds(1);
  ASSERT_TRUE(Click(std::string("Bottom/") + GetParam()));
  game->Seconds(1);
  engine::SceneObject* tab = Bar().CurrentContent();
  ASSERT_TRUE(tab);
  ASSERT_FALSE(tab->Children().empty());
  engine::SceneObject& first = *tab->Children().front();
  const auto* cover = first.GetComponent<engine::Image>();
  ASSERT_TRUE(cover && first.ActiveInTree()) << first.Name();
  EXPECT_EQ(cover->GetColor().a, 1.f);
  // The cover may be larger than the tab but not smaller, so each of its edges must lie on or
  // outside the tab's.
  const engine::Rect area = tab->Rect()->ScreenBounds(), covered = first.Rect()->ScreenBounds();
  EXPECT_LE(covered.x, area.x);
  EXPECT_LE(covered.y, area.y);
  EXPECT_GE(covered.XMax(), area.XMax());
  EXPECT_GE(covered.YMax(), area.YMax());
}

// Each value is both a node name under Bottom and the suffix of the test's name, so it may hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tabs, AnOtherTab, testing::Values("Shop", "Team", "GetEnergy", "Ranking"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace screens
