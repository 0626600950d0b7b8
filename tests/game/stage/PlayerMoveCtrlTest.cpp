#include "game/stage/PlayerMoveCtrl.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "game/stage/DirectionChoice.h"
#include "tests/game/stage/TurnFixture.h"

namespace vb {
namespace {

using test::MoveFixture;
constexpr int UP = 0, RIGHT = 1, DOWN = 2, LEFT = 3;

// S forks RIGHT to the headquarters H and DOWN along G, G2 to the core Cc. Above H lies
// the dead end Xd (a core, whose only way is back); right of H, F forks to the cores Ca
// and Cb.
void BuildForkedBoard(MoveFixture& f) {
    auto& b = f.board;
    b.Add("S");
    b.Add("H", TileType::HEADQUARTER);
    b.Add("Xd", TileType::CORE, Region::KOYALE_ST);
    b.Add("F");
    b.Add("Ca", TileType::CORE, Region::SIYI_VILLAGE);
    b.Add("Cb", TileType::CORE, Region::GUILD);
    b.Add("G");
    b.Add("G2");
    b.Add("Cc", TileType::CORE, Region::UPPER_TOWN);
    b.Join("S", RIGHT, "H");
    b.Join("H", UP, "Xd");
    b.Join("H", RIGHT, "F");
    b.Join("F", UP, "Ca");
    b.Join("F", RIGHT, "Cb");
    b.Join("S", DOWN, "G");
    b.Join("G", DOWN, "G2");
    b.Join("G2", DOWN, "Cc");
}

struct ExpectedPath {
    std::string destination;
    int direction;
    std::vector<Region> cores;
    bool hq;
};

struct SearchCase {
    const char* name;
    const char* start;
    const char* prev;
    int steps;
    std::vector<ExpectedPath> paths;
};

class PathSearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(PathSearchTest, SharesRecordsUntilTheyReachADestination) {
    const SearchCase& c = GetParam();
    MoveFixture f;
    BuildForkedBoard(f);
    f.Place(c.start, c.steps, c.prev);
    int asked = 0;
    f.move->OnAskDirectionEvent.Add([&](PlayerMoveCtrl&) { ++asked; });

    f.move->CheckDirection();

    EXPECT_EQ(asked, 1);
    const auto& paths = f.move->Possible_paths();
    ASSERT_EQ(paths.size(), c.paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const ExpectedPath& e = c.paths[i];
        SCOPED_TRACE(e.destination);
        EXPECT_EQ(paths[i].destination->name(), e.destination);
        EXPECT_EQ(f.DestinationNames()[i], e.destination);
        EXPECT_EQ(paths[i].direction, e.direction);
        EXPECT_EQ(f.move->Destination_tiles_directions()[i], e.direction);
        EXPECT_EQ(paths[i].passBy_cores, e.cores);
        EXPECT_EQ(paths[i].passBy_HQ, e.hq);
        EXPECT_TRUE(paths[i].new_path);
    }
}

using R = Region;
INSTANTIATE_TEST_SUITE_P(
    ForkedBoard, PathSearchTest,
    ::testing::Values(
        SearchCase{"OneStep", "S", "", 1, {{"H", RIGHT, {}, true}, {"G", DOWN, {}, false}}},
        // The record that found Xd is done, so F and G2 start fresh records: neither
        // knows the headquarters.
        SearchCase{"TwoSteps",
                   "S",
                   "",
                   2,
                   {{"Xd", RIGHT, {R::KOYALE_ST}, true},
                    {"F", RIGHT, {}, false},
                    {"G2", DOWN, {}, false}}},
        // The dead end leaves Xd's core in the record that goes on to Ca; Cb starts fresh
        // at the second fork and lacks everything before it.
        SearchCase{"ThreeSteps",
                   "S",
                   "",
                   3,
                   {{"Ca", RIGHT, {R::KOYALE_ST, R::SIYI_VILLAGE}, true},
                    {"Cb", RIGHT, {R::GUILD}, false},
                    {"Cc", DOWN, {R::UPPER_TOWN}, false}}},
        SearchCase{"FromTheFork",
                   "H",
                   "S",
                   2,
                   {{"Ca", RIGHT, {R::KOYALE_ST, R::SIYI_VILLAGE}, false},
                    {"Cb", RIGHT, {R::GUILD}, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// A board that is forks everywhere, handed steps no roll can throw (a damaged save): the
// search stays within a roll's reach and a bounded number of walks.
TEST(PlayerMoveCtrlTest, TheSearchIsBoundedWhateverStepsItIsHanded) {
    MoveFixture f;
    const char* names[3][3] = {{"a", "b", "c"}, {"d", "e", "g"}, {"h", "i", "j"}};
    for (auto& row : names)
        for (const char* name : row)
            f.board.Add(name);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            f.board.Join(names[r][c], RIGHT, names[r][(c + 1) % 3]);
            f.board.Join(names[r][c], DOWN, names[(r + 1) % 3][c]);
        }
    }
    for (int steps : {PlayerSessionData::kMaxSteps, 1'000'000}) {
        f.Place("e", steps, "");
        f.move->SearchDestinations();
        EXPECT_EQ(f.move->Possible_paths().size(), PlayerMoveCtrl::kMaxPaths) << steps;
    }
}

TEST(PlayerMoveCtrlTest, StraightTrackStepsWithoutAsking) {
    MoveFixture f;
    for (const char* name : {"A", "B", "C", "D", "E"})
        f.board.Add(name);
    for (auto [a, b] : {std::pair{"A", "B"}, {"B", "C"}, {"C", "D"}, {"D", "E"}})
        f.board.Join(a, RIGHT, b);
    f.Place("B", 3, "A");
    f.KeepMoving();
    int asked = 0;
    f.move->OnAskDirectionEvent.Add([&](PlayerMoveCtrl&) { ++asked; });

    f.move->CheckDirection();
    ASSERT_EQ(f.DestinationNames(), std::vector<std::string>{"E"});
    ASSERT_EQ(f.move->Possible_paths().size(), 1u);
    EXPECT_EQ(f.move->Possible_paths()[0].direction, RIGHT);
    EXPECT_EQ(f.move->Possible_next_tile(), (std::array<bool, 4>{false, true, false, false}));
    f.scheduler.RunFor(2);

    EXPECT_EQ(asked, 0);
    EXPECT_EQ(f.arrivals, (std::vector<std::string>{"C:2", "D:1", "E:0"}));
    EXPECT_EQ(f.pm->Direction(), RIGHT);
    EXPECT_EQ(f.pm->GetPrevTile(), &f.board["D"]);
    EXPECT_EQ(f.piece.localPosition, (Vector3{4, 0, 0}));
}

// A walk may go round a loop and cross a square again; it still ends exactly the roll
// away. A -> B one way; B, C, D a one-way loop; B, E, F, G, H, I one way on.
TEST(PlayerMoveCtrlTest, WalkRoundALoopEndsExactlyTheRollAway) {
    MoveFixture f;
    for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H", "I"})
        f.board.Add(name);
    f.board.Link("A", RIGHT, "B");
    f.board.Link("B", UP, "C");
    f.board.Link("C", RIGHT, "D");
    f.board.Link("D", DOWN, "B");
    for (auto [a, b] : {std::pair{"B", "E"}, {"E", "F"}, {"F", "G"}, {"G", "H"}, {"H", "I"}})
        f.board.Link(a, RIGHT, b);
    f.Place("A", 5);

    f.move->CheckDirection();
    EXPECT_EQ(f.DestinationNames(), (std::vector<std::string>{"C", "E", "H"}));
}

// A walk round a loop back through the start keeps the first step it took: how it leaves the
// start again is no first step (here one is the way back, a button the panel never offers).
// P <-> S; S, B, C, A a one-way loop from S's UP; S, D, E, F, G, H one way on from its DOWN.
TEST(PlayerMoveCtrlTest, AWalkBackThroughTheStartKeepsItsFirstStep) {
    MoveFixture f;
    for (const char* name : {"P", "S", "A", "B", "C", "D", "E", "F", "G", "H"})
        f.board.Add(name);
    f.board.Join("P", RIGHT, "S");
    f.board.Link("S", UP, "B");
    f.board.Link("B", RIGHT, "C");
    f.board.Link("C", DOWN, "A");
    f.board.Link("A", LEFT, "S");
    f.board.Link("S", DOWN, "D");
    for (auto [a, b] : {std::pair{"D", "E"}, {"E", "F"}, {"F", "G"}, {"G", "H"}})
        f.board.Link(a, RIGHT, b);
    f.Place("S", 5, "P");

    f.move->CheckDirection();
    EXPECT_EQ(f.DestinationNames(), (std::vector<std::string>{"B", "D", "P", "H"}));
    EXPECT_EQ(f.move->Destination_tiles_directions(), (std::vector<int>{UP, UP, UP, DOWN}));
}

TEST(PlayerMoveCtrlTest, ForkAsksAndTheOpponentsChoiceIsAskedToo) {
    struct Choice : DirectionChoice {
        void EvaluateDestinationTiles(PlayerMoveCtrl& m) override {
            seen = m.Destination_tiles().size();
        }
        std::size_t seen = 0;
    };
    for (int who : {0, 1}) {
        MoveFixture f(who);
        BuildForkedBoard(f);
        Choice choice;
        f.move->SetDirectionChoice(&choice);
        f.Place("S", 2);
        std::vector<std::array<bool, 4>> asked;
        f.move->OnAskDirectionEvent.Add(
            [&](PlayerMoveCtrl& m) { asked.push_back(m.Possible_next_tile()); });

        f.move->CheckDirection();
        f.scheduler.RunFor(1);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0], (std::array<bool, 4>{false, true, true, false}));
        EXPECT_TRUE(f.arrivals.empty()) << "nothing moves before the choice";
        EXPECT_EQ(choice.seen, who == 1 ? 3u : 0u);

        f.move->SelectDirection(DOWN);
        f.scheduler.RunFor(1);
        EXPECT_EQ(f.arrivals, std::vector<std::string>{"G:1"});
        EXPECT_EQ(f.pm->Direction(), DOWN);
    }
}

TEST(PlayerMoveCtrlTest, RefusesAWayWithoutASquareAndASecondStepWhileMoving) {
    MoveFixture f;
    BuildForkedBoard(f);
    f.Place("S", 2);

    f.move->SelectDirection(UP);
    EXPECT_TRUE(f.log.Contains("No square in direction 0 of S"));
    f.move->SelectDirection(RIGHT);
    f.move->SelectDirection(DOWN);
    EXPECT_TRUE(f.move->Moving());
    f.scheduler.RunFor(1);

    EXPECT_EQ(f.arrivals, std::vector<std::string>{"H:1"});
    EXPECT_EQ(f.pm->Steps_to_go(), 1);
}

TEST(PlayerMoveCtrlTest, TeleportLeavesNoPreviousSquareSoTheWayBackOpens) {
    MoveFixture f;
    BuildForkedBoard(f);
    f.Place("G2", 2, "G");
    f.move->Teleport(&f.board["F"]);
    f.scheduler.RunFor(1);

    EXPECT_TRUE(f.log.Contains("Teleport to (3.00, 0.00, 0.00)"));
    EXPECT_EQ(f.arrivals, std::vector<std::string>{"F:2"});
    EXPECT_EQ(f.pm->GetPrevTile(), nullptr);
    EXPECT_EQ(f.piece.localPosition, (Vector3{3, 0, 0}));
    f.move->CheckDirection();
    EXPECT_EQ(f.move->Possible_next_tile(), (std::array<bool, 4>{true, true, false, true}));
}

TEST(PlayerMoveCtrlTest, SkippedSixStepsTakeAboutSixHundredthsOfASecond) {
    struct Case {
        bool skip;
        double seconds;
    };
    for (Case c : {Case{true, 0.06}, Case{false, 3.0}}) {
        MoveFixture f(1);
        for (int i = 0; i < 8; ++i)
            f.board.Add("T" + std::to_string(i));
        for (int i = 0; i < 7; ++i)
            f.board.Link("T" + std::to_string(i), RIGHT, "T" + std::to_string(i + 1));
        f.Place("T0", 6);
        f.KeepMoving();
        f.move->Skip(c.skip);

        f.move->CheckDirection();
        double start = f.scheduler.Now();
        ASSERT_TRUE(f.scheduler.RunUntil([&] { return f.arrivals.size() == 6; }, 10, 0.001));
        EXPECT_NEAR(f.scheduler.Now() - start, c.seconds, 0.01) << c.skip;
    }
}

TEST(PlayerMoveCtrlTest, EachStepHopsAndSquashesWhereItLandsAtEitherPace) {
    for (const bool skip : {false, true}) {
        MoveFixture f;
        for (const char* name : {"A", "B", "C"})
            f.board.Add(name);
        f.board.Join("A", RIGHT, "B");
        f.board.Join("B", RIGHT, "C");
        f.Place("A", 1);
        f.move->Skip(skip);
        const double step = f.move->move_speed;
        f.move->CheckDirection();

        // The hop rises to its top on the way and is on the ground when the step ends.
        float top = 0;
        f.scheduler.RunUntil(
            [&] {
                if (!f.move->Moving()) return true;
                top = std::max(top, f.move->Lift());
                EXPECT_EQ(f.move->Squash(), 0.0f);
                return false;
            },
            1, step / 50);
        EXPECT_GT(top, 0.95f) << skip;
        EXPECT_EQ(f.move->Lift(), 0.0f);
        EXPECT_GT(f.move->Squash(), 0.8f);
        // The landing is over within its time, shortened with the steps.
        f.scheduler.RunFor(
            PlayerMoveCtrl::kLandSeconds * step / PlayerMoveCtrl::kNormalSpeed + step / 10,
            step / 50);
        EXPECT_EQ(f.move->Squash(), 0.0f) << skip;
        EXPECT_EQ(f.piece.localPosition, (Vector3{1, 0, 0}));
    }
}

}  // namespace
}  // namespace vb
