/*
 * Checks the lookups of StageData by region, number, name and index, and its summary line. The
 * lookups differ in how they treat a miss: the region and destiny story lookups log an error,
 * while the ally name lookup stays silent. Addresses are compared to show that entries of the
 * stage itself are returned.
 */
#include "game/data/StageData.h"

#include <gtest/gtest.h>

#include "platform/log/Log.h"

namespace vb {
namespace {

constexpr const char* kNullRegion = "Failed to access null region.";

// The two regions have different names and CP values, so an answer taken from the wrong entry is
// noticed.
StageData TwoRegionStage() {
    StageData stage;
    stage._region_characteristics.resize(2);
    stage._region_characteristics[0]._region = Region::SIYI_VILLAGE;
    stage._region_characteristics[0]._region_name = "希伊村";
    stage._region_characteristics[0]._region_CP = 0.6f;
    stage._region_characteristics[1]._region = Region::CHAMBER_OF_COMMERCE;
    stage._region_characteristics[1]._region_name = "麥塔倫商會";
    stage._region_characteristics[1]._region_CP = 0.4f;
    return stage;
}

TEST(StageData, RegionLookupsAnswerTheFirstMatchingEntry) {
    StageData stage = TwoRegionStage();
    // Adds a second entry for the same region and then renames it, so that the name alone tells
    // which of the two was found.
    stage._region_characteristics.push_back(stage._region_characteristics[1]);
    stage._region_characteristics[2]._region_name = "later";
    LogCapture log;
    // Must stop on null, because the next line dereferences the answer.
    ASSERT_NE(stage.GetRegionName(Region::CHAMBER_OF_COMMERCE), nullptr);
    EXPECT_EQ(*stage.GetRegionName(Region::CHAMBER_OF_COMMERCE), "麥塔倫商會");
    EXPECT_EQ(stage.GetRegionCP(Region::SIYI_VILLAGE), 0.6f);
    EXPECT_EQ(stage.GetRegionCharacteristics(1), &stage._region_characteristics[1]);
    EXPECT_TRUE(log.lines().empty());
}

// Covers both ends of the index range, a real region that the stage lacks, and NONE. Each of the
// four lookups logs the same text once, hence the count of 4.
TEST(StageData, RegionLookupsThatFindNothingLogAndAnswerNone) {
    const StageData stage = TwoRegionStage();
    LogCapture log;
    EXPECT_EQ(stage.GetRegionCharacteristics(-1), nullptr);
    EXPECT_EQ(stage.GetRegionCharacteristics(2), nullptr);
    EXPECT_EQ(stage.GetRegionName(Region::UPPER_TOWN), nullptr);
    EXPECT_EQ(stage.GetRegionCP(Region::NONE), std::nullopt);
    EXPECT_EQ(log.Count(kNullRegion), 4u);
    EXPECT_EQ(log.lines()[0].level, LogLevel::Error);
}

// The story numbers 4 and 7 differ from the positions 0 and 1 on purpose: asking for 1 finds
// nothing although position 1 is filled, which proves that the number is searched for and not used
// as an index.
TEST(StageData, GetDestinyStoryFindsByNumberOrLogs) {
    StageData stage;
    stage._destiny_stories_events.resize(2);
    stage._destiny_stories_events[0]._story_num = 4;
    stage._destiny_stories_events[1]._story_num = 7;
    LogCapture log;
    EXPECT_EQ(stage.GetDestinyStory(7), &stage._destiny_stories_events[1]);
    EXPECT_EQ(stage.GetDestinyStory(1), nullptr);
    EXPECT_EQ(log.texts(), std::vector<std::string>{"Destiny Story1 not found!"});
}

TEST(StageData, GetAllyDataMatchesTheExactNameWithoutLogging) {
    StageData stage;
    stage._allies_data.resize(2);
    stage._allies_data[0]._character_definition._character_name = "博魯多";
    stage._allies_data[1]._character_definition._character_name = "貝莉";
    LogCapture log;
    EXPECT_EQ(stage.GetAllyData("貝莉"), &stage._allies_data[1]);
    // One trailing space is enough to miss, since names are neither trimmed nor matched in part.
    EXPECT_EQ(stage.GetAllyData("貝莉 "), nullptr);
    EXPECT_EQ(stage.GetAllyData("尚恩"), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST(StageData, IndexLookupsOutsideTheirListsAnswerNone) {
    StageData stage;
    stage._stage_stories.resize(1);
    stage._destiny_events.resize(1);
    stage._allies_data.resize(1);
    EXPECT_EQ(stage.GetStageStory(0), &stage._stage_stories[0]);
    // With one entry in each list, these are the nearest invalid indexes on either side.
    for (int idx : {-1, 1}) {
        EXPECT_EQ(stage.GetStageStory(idx), nullptr);
        EXPECT_EQ(stage.GetDestinyEvent(idx), nullptr);
        EXPECT_EQ(stage.GetAlliesData(idx), nullptr);
    }
}

// The lists have different sizes so that most figures can be traced. The 3 comes from
// _stage_stories, and the 4 after 命運劇情 from _destiny_events, not from the single entry in
// _destiny_stories_events. The stage number is printed as stored, without adding 1.
TEST(StageData, ShowInfoWritesOneSummaryLine) {
    StageData stage = TwoRegionStage();
    stage._stage_num = 1;
    stage._countdown = 20;
    stage._stage_stories.resize(3);
    stage._destiny_stories_events.resize(1);
    stage._destiny_events.resize(4);
    stage._allies_data.resize(2);
    stage._dv_spawn_interval = 3;
    stage._dv_spawn_probability = 0.6f;
    stage._dv_things_num = 2;
    LogCapture log;
    stage.ShowInfo();
    EXPECT_EQ(log.texts(), std::vector<std::string>{
                               "【第1關】倒數：20天 | 行程數：2 | 主線：3 | 命運劇情：4 | 盟友：2人"
                               " | 睡龍山麓：間隔3天 | 機率：0.6 | 魔水晶/魔物數量：2"});
}

}  // namespace
}  // namespace vb
