/*
 * Checks the effects shown over a square: where they stand, how long they last and what happens
 * without a template. An effect is created at once under the manager's root, and its removal needs
 * the scheduler to run.
 */
#include "game/stage/StageEffectManager.h"

#include <gtest/gtest.h>

#include "game/stage/EffectTemplates.h"
#include "tests/game/stage/TurnFixture.h"

namespace vb {
namespace {

using test::MoveFixture;

TEST(StageEffectManagerTest, SquareEffectsPlayOverTheirSquareForTheirParticlesLength) {
    struct Case {
        void (StageEffectManager::*show)(const Tile&);
        std::string_view name;
        double seconds;
    };
    for (Case c : {Case{&StageEffectManager::OccupyTile, "OccupyTileEffect", 1.5},
                   Case{&StageEffectManager::UpgradeTile, "UpgradeTileEffect", 2.0},
                   Case{&StageEffectManager::GrabTile, "GrabTileEffect", 1.5}}) {
        SCOPED_TRACE(c.name);
        MoveFixture f;
        f.board.Add("A");
        Tile& square = f.board.Add("B");  // at x 1
        Resources resources;
        EffectTemplates templates{resources};
        StageEffectManager effects(f.scheduler, templates);

        (effects.*c.show)(square);
        BoardObject* fx = effects.FindEffect(c.name);
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx->parent(), &effects.Root());
        EXPECT_EQ(fx->localPosition, (Vector3{1, 0, 0}));
        // The effect must still be there 0.05 seconds before its length and be gone 0.05 seconds
        // after it. For 1.5 seconds that means present at 1.45 and gone at 1.55.
        f.scheduler.RunFor(c.seconds - 0.05);
        EXPECT_EQ(effects.Effects().size(), 1u);
        f.scheduler.RunFor(0.1);
        EXPECT_TRUE(effects.Effects().empty());
        EXPECT_TRUE(effects.Root().children().empty());
        // An effect appears even without a template, so the checks above do not prove that one was
        // found. The absent warning does.
        EXPECT_FALSE(f.log.Contains("No effect template Prefabs/Effects/" + std::string(c.name)));
    }
}

TEST(StageEffectManagerTest, MissingTemplateStillShowsTheEffectAndWarnsOnce) {
    MoveFixture f;
    Tile& square = f.board.Add("A");
    Resources resources(VOTEBANK_TEST_DATA_DIR);
    EffectTemplates templates{resources};
    StageEffectManager effects(f.scheduler, templates);

    effects.OccupyTile(square);
    // A second effect on the same square adds to the first instead of replacing it, but the
    // warning is not repeated.
    effects.OccupyTile(square);
    EXPECT_EQ(effects.Effects().size(), 2u);
    EXPECT_EQ(f.log.Count("No effect template Prefabs/Effects/OccupyTileEffect"), 1u);
}

}  // namespace
}  // namespace vb
