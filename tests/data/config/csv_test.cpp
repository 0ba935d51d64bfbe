/*
 * Feeds CSV text straight to a table, a constant set and a vector cell, without bundles or an
 * engine. A table is parsed row by row into a struct whose CONFIG_FIELDS fix the column order,
 * while a constant set matches each line's key to a field name. Failures are read back from the
 * log with their line and column.
 */
#include <gtest/gtest.h>

#include "data/config/const_config.h"
#include "data/config/table_config.h"
#include "data/config/vector3.h"
#include "shell/assets/asset_ref.h"
#include "support/log_capture.h"

namespace {

using namespace data;
using testing_support::LogCapture;

struct Sample {
  CONFIG_FIELDS((int, Id), (float, Scale), (std::string, Name), (IntList, Ids), (IntMap, Rewards), (AssetCell, Model))
};

struct SampleConfig : TableConfig<Sample, "Sample"> {
  void PostProcess() override { processedRows = GetRowCount(); }
  // Stays -1 unless PostProcess runs, and then holds the row count at that moment.
  int processedRows = -1;
};

struct SampleConst : ConstConfig<SampleConst, "SampleConst"> {
  CONFIG_FIELDS((int, Count), (bool, Open), (FloatList, Rates), (FloatMap, Weights), (TextList, Tags))
};

TEST(CsvTable, ReadsEveryCellKindAndSkipsHeadersAndCarriageReturns) {
  LogCapture log;
  SampleConfig table;
  // The next parse must discard this row, which is why key 1 is not found at the end.
  table.ParseConfigure("1,,,,,\n");
  table.ParseConfigure(
      "\xEF\xBB\xBF#Id,Scale\r\n%int,float\r\n$note\r\n\r\n"
      "7, -1.5 , padded ,3||1|,9:1|x|2:5||4:4:4|3:0,model/fruit/apple\r\n"
      "+2,,,,,");
  ASSERT_EQ(table.GetRowCount(), 2);
  const Sample& full = table.Rows()[0];
  EXPECT_EQ(&full, table.GetRowData(7));
  EXPECT_EQ(full.Scale, -1.5f);
  EXPECT_EQ(full.Name, " padded ");
  // Spaces around a number are ignored, but text keeps them.
  EXPECT_EQ(full.Ids, (IntList{3, 1}));
  // Pairs keep the order of the file. Empty parts, "x" without a colon and "4:4:4" with two are
  // dropped without a message.
  EXPECT_EQ(std::vector(full.Rewards.begin(), full.Rewards.end()),
            (std::vector<std::pair<int, int>>{{9, 1}, {2, 5}, {3, 0}}));
  EXPECT_EQ(full.Model->AssetName(), "apple");
  const Sample& empty = *table.GetRowData(2);
  EXPECT_TRUE(empty.Scale == 0 && empty.Name.empty() && empty.Ids.empty() && empty.Rewards.empty() && !empty.Model);
  EXPECT_TRUE(log.Lines().empty());

  EXPECT_FALSE(table.GetRowData(1));
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Can't get row data by key:1 Config:Sample"});
}

TEST(CsvTable, ABadLineIsNamedAndTheRestStillLoads) {
  const std::pair<const char*, const char*> kCases[] = {
      {"2,,,,,,", "Sample列数与原配置不符 Config:Sample line:3 columns:7 expected:6"},
      {"2,,", "Sample列数与原配置不符 Config:Sample line:3 columns:3 expected:6"},
      {"2,1;5,,,,", "Can't parse \"1;5\" Config:Sample line:3 column:2 (Scale)"},
      {"2.0,,,,,", "line:3 column:1 (Id)"},
      {"99999999999,,,,,", "line:3 column:1 (Id)"},
      {"2,,leaked,1|b,,", "line:3 column:4 (Ids)"},
      {"2,,,,1:2|3:x,", "line:3 column:5 (Rewards)"},
      {"2,,,,1:2|1:3,", "line:3 column:5 (Rewards)"},
      {"1,,second,,,", "Repeated key:1 Config:Sample line:3"},
  };
  for (const auto& [line, message] : kCases) {
    LogCapture log;
    SampleConfig table;
    table.ParseConfigure("#header\n1,,first,,,\n" + std::string(line) + "\n3,,,,,\n");
    EXPECT_EQ(table.processedRows, 2) << line;
    EXPECT_EQ(table.GetRowData(1)->Name, "first");
    // The "leaked" case fails at Ids after its Name was already read; that name must not show up
    // in the next row.
    EXPECT_EQ(table.GetRowData(3)->Name, "");
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains(message)) << message;
  }
}

TEST(CsvConstants, KeysOverrideOneByOneButAShortLineDiscardsTheFile) {
  LogCapture log;
  SampleConst constants;
  constants.ParseConfigure("#Key\r\nCount,3,\nOpen,tRUE,a,b\nRates,0.5|2,\nWeights,2:0.5|1:1,\nTags,a||b,\nOther,x,\n");
  EXPECT_TRUE(constants.Open);
  EXPECT_EQ(constants.Weights, (FloatMap{{2, 0.5f}, {1, 1.f}}));
  EXPECT_EQ(constants.Tags, (TextList{"a", "b"}));

  constants.ParseConfigure("Open,1,\nRates,4,\nCount,,\n");
  // Only the word true, in whatever letter case, switches a bool on; "1" counts as false.
  EXPECT_FALSE(constants.Open);
  EXPECT_EQ(constants.Rates, FloatList{4});
  // An empty number is an error here and the earlier 3 stays, although an empty table cell reads
  // as zero.
  EXPECT_EQ(constants.Count, 3);
  EXPECT_TRUE(log.Contains("Config:SampleConst line:3 column:2 (Count)"));

  constants.ParseConfigure("Count,8,\nOpen,True\nRates,9,\n");
  // Open,True has two columns where three are needed, so even the valid Count line before it is
  // not applied.
  EXPECT_EQ(constants.Count, 3);
  EXPECT_EQ(constants.Rates, FloatList{4});
  EXPECT_TRUE(log.Contains("CommonConst列数不符 Config:SampleConst line:2"));
}

TEST(CsvCells, AVectorNeedsExactlyThreeNumbers) {
  using ConfigFields::Vector3;
  EXPECT_EQ(glm::vec3(Vector3::Parse("1|2.5|-3")), glm::vec3(1, 2.5, -3));
  // One bad part gives the zero vector; the good numbers before it are not kept.
  for (const char* text : {"", "1|2", "1|2|x", "1|2|3|4", "1||3"}) EXPECT_EQ(Vector3::Parse(text), Vector3{}) << text;
}

}  // namespace
