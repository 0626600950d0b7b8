/*
 * Checks the short reactions that squares play: which kind starts, how far along it is and when it
 * is gone. The tests raise a notice or change a tile, then read Progress for one square and kind,
 * or the Live list, with the virtual clock run in between. Progress is negative while a reaction
 * is not playing or still waits its turn, 0 at its start and 0.5 halfway. The valley is different:
 * its changes are noticed when CheckValley is called.
 */
#include "game/ui/SquareReactions.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "game/board/DragonValleyTile.h"
#include "game/board/ElectoralTile.h"
#include "tests/game/stage/StageFixture.h"

namespace vb {
namespace {

using Kind = SquareReactions::Kind;

// A stage started and on its first turn, with the sounds played recorded.
struct ReactionFixture : test::StageFixture {
    ReactionFixture() {
        Launch();
        // The listener is added between Launch and Start, so sounds from the scene's very first
        // moments are recorded too.
        game->sfx().OnPlayEffect.Add([this](const std::string& name) { sounds.push_back(name); });
        scene->Start();
        RunUntil([this] { return SM().GetCurrentPlayerData() != nullptr; });
    }
    SquareReactions& reactions() { return scene->squareReactions(); }
    ElectoralTileNotifications& notices() {
        return scene->campaignTiles().electoral().notifications;
    }
    ElectoralTile& Square(std::size_t i) { return *scene->board().ElectoralTiles().at(i); }
    void Run(double seconds) { game->scheduler().RunFor(seconds, 0.01); }
    std::vector<std::string> sounds;
};

TEST(SquareReactionsTest, EachSquareNoticePlaysItsReactionForItsLengthAtTheSkippedPaceToo) {
    struct Case {
        // A pointer to member, because each case builds its own fixture and the notice belongs to
        // that fixture's scene.
        Event<ElectoralTile*> ElectoralTileNotifications::*notice;
        Kind kind;
        double seconds;
    };
    for (bool skip : {false, true}) {
        for (Case c : {Case{&ElectoralTileNotifications::OnOccuptTileEvent, Kind::Plant,
                            SquareReactions::kPlantSeconds},
                       Case{&ElectoralTileNotifications::OnUpgradeTileEvent, Kind::Grow,
                            SquareReactions::kGrowSeconds},
                       Case{&ElectoralTileNotifications::OnGrabTileEvent, Kind::Flip,
                            SquareReactions::kFlipSeconds}}) {
            SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " skip " << skip);
            ReactionFixture f;
            f.scene->stageUI().SkipOpponentTurn(skip);
            // Skipping shortens a reaction to a fiftieth: one of 1 s would last 0.02 s.
            const double seconds = c.seconds * (skip ? 0.02 : 1);
            ElectoralTile& square = f.Square(0);
            (f.notices().*c.notice).Invoke(&square);

            EXPECT_DOUBLE_EQ(f.reactions().Progress(square, c.kind), 0);
            EXPECT_LT(f.reactions().Progress(f.Square(1), c.kind), 0);
            f.Run(seconds * 0.5);
            // The tolerance is 0.05 at the full pace and 0.05 / 0.02 = 2.5 when skipping, so the
            // halfway point is pinned down at the full pace.
            EXPECT_NEAR(f.reactions().Progress(square, c.kind), 0.5, 0.05 / (skip ? 0.02 : 1));
            // 0.5 + 0.6 makes 1.1 lengths, a tenth past the end.
            f.Run(seconds * 0.6);
            EXPECT_TRUE(f.reactions().Live().empty());
            EXPECT_EQ(std::count(f.sounds.begin(), f.sounds.end(), SquareReactions::kGrabSound),
                      c.kind == Kind::Flip ? 1 : 0);
        }
    }
}

TEST(SquareReactionsTest, TheSquaresOfANewStrongholdLightOneAfterTheOther) {
    ReactionFixture f;
    ElectoralTile& first = f.Square(0);
    ElectoralTile& second = f.Square(1);
    // Both squares are set at the same moment; the second has to wait kLightStep before its own
    // light begins.
    first.SetStronghold();
    second.SetStronghold();

    EXPECT_GE(f.reactions().Progress(first, Kind::Light), 0);
    EXPECT_LT(f.reactions().Progress(second, Kind::Light), 0);
    f.Run(SquareReactions::kLightStep + 0.02);
    EXPECT_GT(f.reactions().Progress(second, Kind::Light), 0);
    // The second light ends at kLightStep + kLightSeconds, and the clock now stands 0.02 s past
    // that.
    f.Run(SquareReactions::kLightSeconds);
    EXPECT_TRUE(f.reactions().Live().empty());
    // A later stronghold starts its own run from the first square.
    f.Square(2).SetStronghold();
    EXPECT_GE(f.reactions().Progress(f.Square(2), Kind::Light), 0);
}

TEST(SquareReactionsTest, AMonsterComesAndGoesInAPuffAndACrystalDoesNot) {
    ReactionFixture f;
    DragonValleyTile& valley = *f.scene->board().DVTiles().at(0);
    // What the valley held when last looked at is no news.
    f.Run(SquareReactions::kPuffSeconds + 0.02);
    f.reactions().CheckValley();
    EXPECT_TRUE(f.reactions().Live().empty());

    struct Step {
        DVStatus now;
        std::vector<Kind> kinds;
    };
    // Each step is judged against the status before it, so the order matters. CRYSTAL after
    // NOTHING plays nothing, while CRYSTAL after MONSTER plays the monster's leaving. The first
    // step needs a valley that holds no monster yet.
    for (const Step& step :
         {Step{DVStatus::MONSTER, {Kind::MonsterIn}}, Step{DVStatus::NOTHING, {Kind::MonsterOut}},
          Step{DVStatus::CRYSTAL, {}}, Step{DVStatus::MONSTER, {Kind::MonsterIn}},
          Step{DVStatus::CRYSTAL, {Kind::MonsterOut}}}) {
        valley.SetThisStatus(step.now);
        f.reactions().CheckValley();
        std::vector<Kind> kinds;
        for (const auto& e : f.reactions().Live())
            kinds.push_back(e.what.kind);
        EXPECT_EQ(kinds, step.kinds) << static_cast<int>(step.now);
        // The puff must be over before the next step, or Live would still hold it beside the new
        // one.
        f.Run(SquareReactions::kPuffSeconds + 0.02);
    }
}

}  // namespace
}  // namespace vb
