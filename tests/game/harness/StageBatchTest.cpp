#include "game/harness/StageBatch.h"

#include <gtest/gtest.h>

#include "game/data/ContentLoader.h"
#include "game/data/GameData.h"

namespace vb {
namespace {

// Games on several threads share the content and the parsed templates; each must still
// play exactly as the same seed played alone.
TEST(StageBatch, GamesOnThreadsPlayAsEachSeedAlone) {
    auto content = ContentLoader::LoadDirectory(ContentLoader::DefaultDirectory());
    ASSERT_TRUE(content.ok());
    content.data->_data_folder = "batch";
    const StageRun::Options options{.stage = 1, .seed = 40};
    const auto batch = StageBatch::Play(content.data, options, 6, 3);
    ASSERT_EQ(batch.size(), 6u);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        StageRun::Options one = options;
        one.seed = options.seed + i;
        const StageBatch::Result alone = StageBatch::PlayOne(content.data, one);
        EXPECT_TRUE(batch[i].ended) << i;
        EXPECT_TRUE(batch[i].violations.empty()) << i;
        EXPECT_EQ(batch[i].summary.seed, one.seed);
        EXPECT_EQ(batch[i].summary.ToJson(), alone.summary.ToJson()) << i;
    }
}

// A region taken whole is the race's central strategy: with the autopilot on the user's side,
// one forms in at least a third of the games of the later stages.
TEST(StageBatch, StrongholdsFormInAThirdOfTheGamesOfTheLaterStages) {
    auto content = ContentLoader::LoadDirectory(ContentLoader::DefaultDirectory());
    ASSERT_TRUE(content.ok());
    content.data->_data_folder = "batch";
    constexpr std::size_t kGames = 200;
    for (int stage : {1, 2}) {
        const auto batch = StageBatch::Play(content.data, {.stage = stage}, kGames, 4);
        std::size_t formed = 0;
        for (const StageBatch::Result& r : batch)
            formed += r.summary.sides[0].held_stronghold || r.summary.sides[1].held_stronghold;
        EXPECT_GE(3 * formed, kGames) << "stage " << stage << ": " << formed << " games";
    }
}

}  // namespace
}  // namespace vb
