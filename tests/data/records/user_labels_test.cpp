/*
 * Checks label handling from a single filter up to the rule that a whole configuration selects.
 * The free tests put one label and one filter together; the fixture tests load JSON into the
 * manager singleton, fetch the player's labels, match the groups and read the replacement for the
 * path "t". The manager outlives a single load, so its state carries over unless it is cleared.
 * The later tests take labels from player records and finish with the shipped configuration.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <set>

#include "data/labels/user_label_config_loader.h"
#include "data/labels/user_label_getters.h"
#include "data/labels/user_label_manager.h"
#include "data/ports/region_port.h"
#include "data/records/track.h"
#include "data/records/user.h"
#include "support/config_fixture.h"
#include "support/player_data_fixture.h"

namespace data {
namespace {

// The label is stored under the same name that the filter reads, so the result depends on the
// method, targets and value alone.
template <class Filter, class T>
bool Passes(const char* method, std::vector<T> targets, LabelValue value) {
  UserLabels labels;
  labels.SetValue("label", std::move(value));
  return Filter("filter", "label", std::move(targets), method).CheckPass(labels);
}

TEST(LabelFilters, Numbers) {
  // The rows fix how odd input is read. "between" in lower case accepts 10 and refuses 15, just as
  // "Equal" does, and "2" behaves like "Greater". "Between" leaves out both ends and fails when
  // given three targets. "Greater" and "Less" look at the first target: 11 passes {10, 99}.
  // Without targets nothing passes.
  const struct {
    const char* method;
    std::vector<int> targets;
    std::vector<int> passing, failing;
    bool floatToo;
  } cases[] = {
      {"Equal", {10, 20}, {10, 20}, {15}, false},
      {"between", {10, 20}, {10}, {15}, false},
      {"2", {10}, {11}, {10}, false},
      {"Between", {10, 20}, {11, 19}, {10, 20}, true},
      {"Between", {10, 20, 30}, {}, {15}, true},
      {"Greater", {10, 99}, {11}, {10}, true},
      {"Less", {10, 0}, {9}, {10}, true},
      {"Less", {}, {}, {0}, true},
  };
  for (const auto& c : cases) {
    const std::vector<float> reals(c.targets.begin(), c.targets.end());
    for (const bool expected : {true, false}) {
      for (const int value : expected ? c.passing : c.failing) {
        SCOPED_TRACE(std::string(c.method) + " " + std::to_string(value));
        EXPECT_EQ(Passes<IntegerLabelFilter>(c.method, c.targets, value), expected);
        // The same digits as text must fail, even for a value that passes as a number.
        EXPECT_FALSE(Passes<IntegerLabelFilter>(c.method, c.targets, std::to_string(value)));
        if (!c.floatToo) continue;
        EXPECT_EQ(Passes<FloatLabelFilter>(c.method, reals, static_cast<float>(value)), expected);
      }
    }
  }
}

TEST(LabelFilters, Texts) {
  // Matching ignores case and one fitting target is enough, here the second. The failing texts
  // separate the two directions: "ring" lies inside "Spring" but does not contain it, while
  // "springs" contains it and is too long to lie inside.
  const struct {
    const char *method, *passing, *failing;
  } cases[] = {{"Full", "spring", "springs"},
               {"LabelContainTarget", "A-SPRING-b", "ring"},
               {"TargetContainLabel", "RIN", "springs"},
               {"LabelStartWithTarget", "springs", "a-spring"},
               {"TargetStartWithLabel", "spr", "ring"}};
  const std::vector<std::string> targets{"other", "Spring"};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.method);
    EXPECT_TRUE(Passes<StringLabelFilter>(c.method, targets, c.passing));
    for (const LabelValue& value : {LabelValue(c.failing), LabelValue(""), LabelValue(), LabelValue(3)}) {
      EXPECT_FALSE(Passes<StringLabelFilter>(c.method, targets, value));
    }
  }
  // Ñ is outside ASCII and takes two bytes in UTF-8, so folding case byte by byte would miss this
  // match.
  EXPECT_TRUE(Passes<StringLabelFilter>("Full", std::vector<std::string>{"OTOÑO"}, "otoño"));
}

class UserLabelsTest : public testing_support::PlayerDataTest {
 protected:
  static UserLabelManager& Manager() { return UserLabelManager::Instance(); }
  // Fetches first, so that a record changed just before is reflected in the value.
  static LabelValue Label(const std::string& name) {
    UserLabelGetters::Fetch();
    return Manager().GetFieldValue(name);
  }
  static Json Group(Json required, Json excluded, int priority, const char* rule) {
    return {{"filters-required", required}, {"filters-excluded", excluded}, {"priority", priority}, {"rule", rule}};
  }
  // For a fresh player "New" passes and "Paid" fails. Both rules replace the same path, so the
  // text found for "t" tells which one was chosen. The Int target is written as text and parsed
  // during the load.
  static Json Config() {
    return Json::parse(R"({"groups": [], "filters": [
      {"name": "New", "field": "pass_level", "type": "Int", "method": "Less", "targets": ["10"]},
      {"name": "Paid", "field": "paid", "type": "String", "method": "Full", "targets": ["paid"]}],
      "rules": [{"name": "A", "replacements": {"t": "a"}}, {"name": "B", "replacements": {"t": "b"}}]})");
  }
  // Where the path "t" is read from under that configuration.
  static std::string Match(const Json& config) {
    // The order matters: filters and groups must be loaded and labels fetched before the match can
    // weigh them. Clearing does not drop the matched rule; the refresh replaces it.
    Manager().Clear();
    UserLabelConfigLoader::LoadConfig(config);
    UserLabelGetters::Fetch();
    Manager().RefreshMatchedRule();
    return Manager().GetReplacement("t");
  }
};

// A result of "t" is the path itself, meaning that no rule applies. An unknown filter name fails
// its group on either side, excluded as well as required. In "highest that matches" the group of
// priority 9 needs "Paid" and fails, so priority 5 gives "b". A winning group whose rule is
// missing does not hand over to the next one, and among equal priorities the later entry wins.
TEST_F(UserLabelsTest, RuleChoiceForANewPlayerWhoNeverPaid) {
  const Json none = Json::array();
  const struct {
    const char* what;
    std::vector<Json> groups;
    const char* path;
  } cases[] = {
      {"no conditions", {Group(none, none, 0, "A")}, "a"},
      {"no group", {}, "t"},
      {"required and excluded", {Group({"New"}, {"Paid"}, 0, "A")}, "a"},
      {"a required one fails", {Group({"New", "Paid"}, none, 0, "A")}, "t"},
      {"an excluded one passes", {Group(none, {"Paid", "New"}, 0, "A")}, "t"},
      {"unknown required", {Group({"New", "Nope"}, none, 0, "A")}, "t"},
      {"unknown excluded", {Group(none, {"Nope"}, 0, "A")}, "t"},
      {"highest that matches",
       {Group(none, none, 5, "B"), Group(none, none, 1, "A"), Group({"Paid"}, none, 9, "A")},
       "b"},
      {"its rule is missing", {Group(none, none, 1, "A"), Group(none, none, 5, "Nope")}, "t"},
      {"equal priorities", {Group(none, none, 1, "A"), Group(none, none, 1, "B")}, "b"},
  };
  for (const auto& c : cases) {
    Json config = Config();
    config["groups"] = c.groups;
    EXPECT_EQ(Match(config), c.path) << c.what;
  }
  Manager().Clear();
  EXPECT_EQ(Manager().GetReplacement("t"), "b") << "the rule stays until the next match";
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(UserLabelsTest, ABrokenEntryEndsTheLoadAndIsNamed) {
  // The counts show how far the load came: filters first, then groups, then rules, keeping what
  // was read before the broken entry. A second filter named "New" leaves one filter, and a second
  // rule named "A" leaves two filters and one rule.
  const struct {
    const char* pointer;
    Json value;
    const char* named;
    std::size_t filters, rules;
  } cases[] = {{"/filters/0/targets/0", "ten", "filters[0]", 0, 0},
               {"/filters/1/name", "New", "filters[1]", 1, 0},
               {"/groups", nullptr, "groups[0]", 2, 0},
               {"/groups", Json::array({{{"filters-required", Json::array()}, {"filters-excluded", Json::array()},
                                         {"priority", 1e99}, {"rule", "A"}}}),
                "groups[0]: priority is out of range", 2, 0},
               {"/rules/1/name", "A", "rules[1]", 2, 1},
               {"", 3, "filters[0]", 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pointer);
    // A capture for each row keeps an earlier row's message from satisfying this check.
    const testing_support::LogCapture errors;
    Json config = Config();
    config[Json::json_pointer(c.pointer)] = c.value;
    Match(config);
    EXPECT_TRUE(errors.Contains(std::string("UserGroupConfig: ") + c.named));
    EXPECT_EQ(Manager().Filters().size(), c.filters);
    EXPECT_EQ(Manager().Rules().size(), c.rules);
  }
}

TEST_F(UserLabelsTest, LabelsDescribeThePlayer) {
  struct Austria : RegionPort {
    std::string GetCountryCode() const override { return "AT"; }
  };
  // Without a region port the label falls back to the device's region; once one is provided, its
  // country code wins.
  EXPECT_EQ(Label("region"), LabelValue(app->GetDevice().SystemRegion()));
  engine::Provide<RegionPort>(std::make_unique<Austria>());
  EXPECT_EQ(Label("region"), LabelValue("AT"));

  DB::Track().SetPayTotalMoney(9.98f);
  // The amount is cut to whole units, not rounded: 9.98 gives 9.
  EXPECT_EQ(Label("cost_value"), LabelValue(9));
  // A blank campaign does not count as set, and the first real one is kept against later calls.
  for (const char* campaign : {" ", "first", "second"}) UserLabelGetters::SetCampaign(campaign);
  EXPECT_EQ(Label("campaign"), LabelValue("first"));

  // Whole days since the last purchase, held between 0 and 30: 3 March gives 1, so 25 January lies
  // over five weeks back, yet it gives 30. A date still to come gives 0.
  const std::pair<const char*, int> unpaidDays[] = {
      {"", 0}, {"20240304100000", 0}, {"20240303100000", 1}, {"20240125000000", 30}, {"20240401000000", 0}};
  for (const auto& [lastPurchase, days] : unpaidDays) {
    DB::Track().SetBuyInterval(lastPurchase);
    EXPECT_EQ(Label("no_paid"), LabelValue(days)) << lastPurchase;
  }
}

TEST_F(UserLabelsTest, ThePercentageBucketIsOneOfTwentyAndSurvivesARestart) {
  std::set<std::string> drawn, expected;
  for (int percent = 5; percent <= 100; percent += 5) expected.insert("per-" + std::to_string(percent));
  // With an even draw, the chance that 300 draws miss one of the twenty buckets is about four in a
  // million.
  for (int i = 0; i < 300; ++i) {
    // Resets the stored bucket so that the next fetch draws again; otherwise the first draw would
    // be kept.
    UserLabelGetters::SetPercentage("");
    drawn.insert(LabelText(Label("percentage")));
  }
  EXPECT_EQ(drawn, expected);

  const LabelValue bucket = Label("percentage");
  // Other seeds would very likely draw another bucket, so an equal one must come from storage.
  for (const uint32_t seed : {2, 3}) {
    Restart(seed);
    EXPECT_EQ(Label("percentage"), bucket);
  }
}

TEST_F(UserLabelsTest, TheShippedGroupsLoadAndMatch) {
  testing_support::OpenShippedBundles();
  // Must precede the refresh, which matches the groups against the labels as they are then.
  DB::User().SetIsPayingUsers(true);
  RefreshUserLabels();
  ASSERT_NE(Manager().MatchedRule(), nullptr);
  EXPECT_EQ(Manager().MatchedRule()->Name(), "Paying");
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace data
