/*
 * Plays the energy tab against scripted service replies: opening it, collecting gifts, refusals,
 * and answers that never come. A test starts the game at a level, queues one-time replies, and
 * then opens the tab, which may ask for the team and the gifts straight away, so replies must be
 * queued before the click that uses them. Pressing a row's button sends a collect and, when it
 * succeeds, loads the list again. The checks compare the energy in the bag, the rows on the tab
 * and the ids in ReceivingGifts, which mark collects whose outcome is still open.
 */
#include <optional>

#include "data/records/bag.h"
#include "data/records/team.h"
#include "economy/counters/get_energy_tips.h"
#include "foundation/events/dispatcher_mgr.h"
#include "online/team/energy_http_mgr.h"
#include "online/team_screens/get_energy_layer.h"
#include "shell/language/language_manager.h"
#include "shell/ui/boxes/no_wifi_box.h"
#include "support/pointer_driver.h"
#include "support/ui_layers.h"
#include "team_tab_fixture.h"

namespace online::TradeUnion {
namespace {

using testing_support::TextAt;

class EnergyTabTest : public TeamTabTest {
 protected:
  // Null covers a missing bar, a refused click and content without this component, so callers
  // assert on the result before using it.
  GetEnergyLayer* OpenEnergyTab() {
    screens::SceneMainBottom* bar = screens::SceneMainBottom::instance();
    if (!bar || !bar->ClickBtnGetEnergy()) return nullptr;
    Settle();
    engine::SceneObject* content = bar->CurrentContent();
    return content ? content->GetComponent<GetEnergyLayer>() : nullptr;
  }
  // In a team, with these gifts waiting.
  void ScriptGifts(const Json& gifts) {
    proxy.ReplyOnce(Envelope(Team("e1")).dump(), 200, "/team/GetMyTeam");
    // The data is an array of one object whose Lives maps a gift's id to the gift; an empty object
    // there means a team with no gifts.
    proxy.ReplyOnce(Envelope(Json::array({{{"Lives", gifts}}})).dump(), 200, "/team/GetLives");
  }
  static Json Gift(const std::string& id, const std::string& from) {
    return {{"GUID", id}, {"SendUserId", "u-" + from}, {"SendUserName", from}};
  }
  // At level 25 with 2 energy, on the tab with gifts from Bea and Cid.
  GetEnergyLayer* OpenTwoGifts() {
    Start(25);
    SetEnergy(2);
    ScriptGifts({{"g1", Gift("g1", "Bea")}, {"g2", Gift("g2", "Cid")}});
    return OpenEnergyTab();
  }
  static GetEnergyCellItem* FirstRow(GetEnergyLayer* layer) {
    // Nothing on this path is checked for null, so the list must hold a row before the call.
    return layer->pScroll.rows.List()->RowOf(0)->Find("Root")->GetComponent<GetEnergyCellItem>();
  }
  void SetEnergy(int count) { data::DB::Bag().SetProp("Energy", count); }
  int Energy() { return data::DB::Bag().GetProp(data::PropID::Energy); }
  // The two tips exclude each other: objTips stands for no team or no gifts, while _tips2 shows
  // when there are gifts to collect.
  void ExpectTips(GetEnergyLayer* layer, const char* text, const char* button) {
    EXPECT_TRUE(layer->objTips->ActiveSelf());
    EXPECT_FALSE(layer->_tips2->ActiveSelf());
    EXPECT_EQ(layer->textTips->GetText(), Text(text));
    EXPECT_EQ(layer->textBtnWord->GetText(), Text(button));
  }
};

TEST_F(EnergyTabTest, BelowTheUnlockLevelOrWithoutATeamItSendsThePlayerToTheTeams) {
  Start(10);
  GetEnergyLayer* layer = OpenEnergyTab();
  ASSERT_TRUE(layer);
  ExpectTips(layer, "Language249", "Language167");
  // The level is checked in the game itself: at level 10 the service is not even asked for the
  // team, while at 25 it is.
  EXPECT_EQ(Requests("/team/GetMyTeam"), 0);
  layer->BtnJoin->ClickSelf();
  Settle();
  EXPECT_EQ(screens::SceneMainBottom::instance()->CurrentContent()->Name(), "TeamLayer");
}

TEST_F(EnergyTabTest, APlayerWithoutATeamOrGiftsSeesTips) {
  Start(25);
  GetEnergyLayer* layer = OpenEnergyTab();
  ASSERT_TRUE(layer);
  EXPECT_EQ(Requests("/team/GetMyTeam"), 1);
  ExpectTips(layer, "Language249", "Language167");

  ScriptGifts(Json::object());
  // Leaving the tab and coming back makes it ask again, which picks up the team and the empty gift
  // list queued above.
  screens::SceneMainBottom::instance()->ClickBtnHome();
  Settle();
  layer = OpenEnergyTab();
  ASSERT_TRUE(layer);
  ExpectTips(layer, "Language250", "Language210");
}

TEST_F(EnergyTabTest, CollectingAGiftAddsOneEnergyAndReloadsTheList) {
  GetEnergyLayer* layer = OpenTwoGifts();
  ASSERT_TRUE(layer);
  EXPECT_TRUE(layer->_tips2->ActiveSelf());
  ASSERT_EQ(layer->pScroll.rows.items.size(), 2u);
  auto* row = FirstRow(layer);
  EXPECT_EQ(row->TextName->GetText(), "Bea");

  proxy.ReplyOnce(Envelope(nullptr).dump(), 200, "/team/ReceiveLive");
  // The list that follows the collect no longer has g1, so one row must be left. Both replies are
  // queued before the press because the reload follows the collect without another click.
  proxy.ReplyOnce(Envelope(Json::array({{{"Lives", {{"g2", Gift("g2", "Cid")}}}}})).dump(), 200, "/team/GetLives");
  row->BtnGet->ClickSelf();
  testing_support::SettleWeb();
  EXPECT_EQ(Energy(), 3);
  Settle(2);
  ASSERT_EQ(layer->pScroll.rows.items.size(), 1u);
  EXPECT_EQ(layer->pScroll.rows.items[0].GUID, "g2");
  EXPECT_EQ(Requests("/team/ReceiveLive"), 1);
  EXPECT_FALSE(economy::GetEnergyMaskCtl::I()->Object().ActiveSelf());
}

TEST_F(EnergyTabTest, NotesLeftByAGameThatEndedAreSettledByTheNextGiftList) {
  Start(25);
  SetEnergy(2);
  // That game noted g0 and g1 and ended before their answers: the service handed g0 over, never saw g1's request.
  data::DB::Team().ReceivingGifts().Set({"g0", "g1"});
  // A noted gift that is missing from the list was handed over and earns its energy; a noted gift
  // still listed was not, and just loses its note. Here g0 is missing and g1 is listed, so energy
  // goes from 2 to 3 and no note remains.
  ScriptGifts({{"g1", Gift("g1", "Bea")}, {"g2", Gift("g2", "Cid")}});
  GetEnergyLayer* layer = OpenEnergyTab();
  ASSERT_TRUE(layer);
  EXPECT_EQ(Energy(), 3) << "g0's energy, added now";
  EXPECT_EQ(data::DB::Team().ReceivingGifts().Count(), 0);
  ASSERT_EQ(layer->pScroll.rows.items.size(), 2u) << "g1 is still to collect";

  // A collect whose answer never comes keeps its note for the next list.
  proxy.ReplyOnce("", 502, "/team/ReceiveLive");
  FirstRow(layer)->BtnGet->ClickSelf();
  testing_support::SettleWeb();
  EXPECT_EQ(Energy(), 3);
  // The failed answer does not say whether the gift was handed over. The note keeps that question
  // open, and no energy is added until a list settles it.
  EXPECT_TRUE(data::DB::Team().ReceivingGifts().Contains("g1"));
  // This time g1 is missing while its note is still there, so opening the tab adds its energy: 3 +
  // 1 = 4.
  ScriptGifts({{"g2", Gift("g2", "Cid")}});
  screens::SceneMainBottom::instance()->ClickBtnHome();
  Settle();
  ASSERT_TRUE(OpenEnergyTab());
  EXPECT_EQ(Energy(), 4) << "the service no longer holds g1: it was handed over";
  EXPECT_EQ(data::DB::Team().ReceivingGifts().Count(), 0);
}

TEST_F(EnergyTabTest, TheMaskStaysFromACollectUntilTheListArrives) {
  GetEnergyLayer* layer = OpenTwoGifts();
  ASSERT_TRUE(layer);
  ASSERT_EQ(layer->pScroll.rows.items.size(), 2u);
  const auto masked = [] { return economy::GetEnergyMaskCtl::I()->Object().ActiveSelf(); };
  EXPECT_FALSE(masked());
  // Older than the row's handler, so it runs right after it, before the list can come back.
  std::optional<bool> maskedAfterCollect;
  foundation::DispatcherMgr::On(EnergyHttpMgr::RECEIVEENERGYKEY, this,
                                [&](const foundation::ServerDataRootBase&) { maskedAfterCollect = masked(); });
  proxy.ReplyOnce(Envelope(nullptr).dump(), 200, "/team/ReceiveLive");
  proxy.ReplyOnce(Envelope(Json::array({{{"Lives", {{"g2", Gift("g2", "Cid")}}}}})).dump(), 200, "/team/GetLives");
  auto* row = FirstRow(layer);
  row->BtnGet->ClickSelf();
  // The mask is already up when the click returns, before any reply has come, so a second press
  // cannot slip in between.
  EXPECT_TRUE(masked());
  testing_support::SettleWeb();
  // The handler holds references to this test's locals, so it must be gone before they are.
  foundation::DispatcherMgr::OffAll(this);
  // An empty optional means that the event never came, which a plain bool could not tell from a
  // mask that was down.
  ASSERT_TRUE(maskedAfterCollect.has_value());
  EXPECT_TRUE(*maskedAfterCollect);
  EXPECT_EQ(Energy(), 3);
  EXPECT_FALSE(masked());
  ASSERT_EQ(layer->pScroll.rows.items.size(), 1u);
}

TEST_F(EnergyTabTest, FullOrUnlimitedEnergyCollectsNothing) {
  Start(25);
  ScriptGifts({{"g1", Gift("g1", "Bea")}});
  GetEnergyLayer* layer = OpenEnergyTab();
  ASSERT_TRUE(layer);
  auto* row = FirstRow(layer);
  SetEnergy(5);
  row->BtnGet->ClickSelf();
  Settle(0.1);
  EXPECT_EQ(TextAt("MsgTip"), Text("Language238"));
  // Both presses expect the same tip, so the first must be gone or the second check could pass on
  // the old one.
  Settle(3);
  SetEnergy(1);
  // Energy is 1 here, below the full 5, so the unlimited hour (now + 3600 seconds) is what stops
  // the collect.
  data::DB::Bag().SetEnergyUnlimitedUTCTime(engine::Engine::Current().Clock().UtcSeconds() + 3600);
  row->BtnGet->ClickSelf();
  Settle(0.1);
  EXPECT_EQ(TextAt("MsgTip"), Text("Language238"));
  EXPECT_EQ(Requests("/team/ReceiveLive"), 0);
  EXPECT_EQ(Energy(), 1);
}

TEST_F(EnergyTabTest, ARefusedCollectTellsItsReasonInTheGamesLanguage) {
  Start(25);
  SetEnergy(1);
  ScriptGifts({{"g1", Gift("g1", "Bea")}});
  GetEnergyLayer* layer = OpenEnergyTab();
  ASSERT_TRUE(layer);
  struct Case {
    const char* language;
    const char* msg;
    const char* tip;
  };
  // A reason the game knows has its own text; an unknown one falls back to the network error, in
  // either language.
  const Case cases[] = {{"English", "TeamGift_NotFound", "This gift has already been collected."},
                        {"Spanish", "TeamGift_NotFound", "Este regalo ya se ha recogido."},
                        {"English", "Unheard", "Network error. Please check your connection."},
                        {"Spanish", "Unheard", "Error de red. Comprueba tu conexión."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.language) + " " + c.msg);
    shell::LanguageManager::Instance().SetLanguage(c.language);
    Settle(3);  // the last tip goes
    // The HTTP status is 200 and the refusal stands in the envelope's code, so the game must look
    // there before it adds energy or drops the row.
    proxy.ReplyOnce(Envelope(nullptr, 409, c.msg).dump(), 200, "/team/ReceiveLive");
    FirstRow(layer)->BtnGet->ClickSelf();
    Settle(0.1);
    EXPECT_EQ(TextAt("MsgTip"), c.tip);
    EXPECT_EQ(Energy(), 1);
    EXPECT_EQ(layer->pScroll.rows.items.size(), 1u);
  }
}

TEST_F(EnergyTabTest, AFailedListOffersARetryAndCancelGoesHome) {
  Start(25);
  // The team loads well and the gift list alone fails, so the box on layer 3 comes from the list.
  proxy.ReplyOnce(Envelope(Team("e2")).dump(), 200, "/team/GetMyTeam");
  proxy.ReplyOnce("", 500, "/team/GetLives");
  ASSERT_TRUE(OpenEnergyTab());
  ASSERT_EQ(testing_support::ContentOn(3), "NoWifiBox");
  auto* box = shell::LayerManager::Instance().GetLayerController(3)->CurrentContent()->Object().GetComponent<
      shell::NoWifiBox>();
  ASSERT_TRUE(box);
  box->ClickClose(nullptr);
  Settle();
  EXPECT_EQ(screens::SceneMainBottom::instance()->CurrentContent()->Name(), "SceneMainContent");
}

}  // namespace
}  // namespace online::TradeUnion
