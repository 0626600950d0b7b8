/*
 * Follows a recorded throw from its making to its use. ThrowRecorder captures one from the
 * physics, Text and Parse carry it through its line format, PoseAt interpolates between its
 * frames, RecordedThrowPlayer raises hit and end events as time advances, and RecordedThrowLibrary
 * loads throws by face from resources. A refused text gives an empty optional and one logged line,
 * so the parser tests compare the log as well as the result.
 */
#include "platform/dice/RecordedThrow.h"

#include <cmath>

#include <gtest/gtest.h>

#include "platform/dice/DieFaces.h"
#include "platform/dice/RecordedThrowLibrary.h"
#include "platform/dice/RecordedThrowPlayer.h"
#include "platform/dice/ThrowRecorder.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

// Lifted from 3 units up and dropped flat showing 1, then turned a half turn about the
// vertical, at 10 frames a second.
constexpr const char* kThrow =
    "# a note\n"
    "dicethrow 1\n"
    "face 1\n"
    "rate 10\n"
    "hits 0.1 0.2\n"
    "frames 3\n"
    "0 3 0 0 0 0 1\n"
    "0 0.5 0 0 0 0 1\n"
    "2 0.5 0 0 1 0 0\n";

// kThrow must stay parseable, because the optional is unwrapped directly.
RecordedThrow Fixture() {
    return *RecordedThrow::Parse(kThrow, "fixture");
}

}  // namespace

TEST(RecordedThrow, PhysicsThrowSurvivesItsTextAndEndsOnItsFace) {
    LogCapture quiet;
    Random random(19);
    const std::optional<RecordedThrow> recorded = ThrowRecorder::Record(random);
    ASSERT_TRUE(recorded);
    const std::optional<RecordedThrow> read = RecordedThrow::Parse(recorded->Text("note"), "x");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Face(), recorded->Face());
    EXPECT_EQ(read->Frames().size(), recorded->Frames().size());
    EXPECT_DOUBLE_EQ(read->Duration(), recorded->Duration());
    EXPECT_EQ(read->Hits().size(), recorded->Hits().size());
    // The face is stored apart from the frames, so after the trip through text it must still match
    // the last pose.
    EXPECT_EQ(DieFaces::FaceUp(read->Frames().back()).value, read->Face());
    ASSERT_FALSE(read->Hits().empty());
    EXPECT_GT(read->Hits().front(), 0.5) << "nothing is touched while the die is held";
    EXPECT_LT(recorded->Text().size(), 6000u);
}

TEST(RecordedThrow, BadFilesAreRefusedWithNameAndLine) {
    struct Case {
        std::string text;
        std::string line;
    };
    const std::string head = "dicethrow 1\nface 1\nrate 10\nhits\nframes 1\n";
    const std::string flat = "0 0.5 0 0 0 0 1\n";
    // Each text is valid up to the one rule it breaks, so parsing gets as far as the intended
    // check. A quaternion of length 2 is a bad frame, {1, 0, 0, 0} is a half turn that brings up
    // 6, and 0.3827 with 0.9239 is a tilt of 45 degrees. A single frame lasts 0 s, so a hit at 0.5
    // comes after the end.
    const Case cases[] = {
        {"dice 1\n", "Bad dice throw f:1: not a dice throw"},
        {"dicethrow 1\nface 7\n", "Bad dice throw f:2: face must be 1 to 6"},
        {"dicethrow 1\nface 1\nrate 0\n", "Bad dice throw f:3: bad frame rate"},
        {"dicethrow 1\nface 1\nrate 10\nhits 0.2 0.1\n", "Bad dice throw f:4: bad hit times"},
        {"dicethrow 1\nface 1\nrate 10\nhits\nframes 999999\n",
         "Bad dice throw f:5: bad frame count"},
        {head, "Bad dice throw f:5: frames missing"},
        {head + "0 0.5 0 0 0 0\n", "Bad dice throw f:6: bad frame"},
        {head + "0 0.5 0 0 0 0 2\n", "Bad dice throw f:6: bad frame"},
        {head + "0 0.5 0 0 0 0 nan\n", "Bad dice throw f:6: bad frame"},
        {head + flat + "0 0 0 0 0 0 1\n", "Bad dice throw f:7: text after the last frame"},
        {head + "0 0.5 0 1 0 0 0\n", "Bad dice throw f:6: ends showing 6, not 1"},
        {head + "0 0.5 0 0.3827 0 0 0.9239\n", "Bad dice throw f:6: does not end lying flat"},
        {"dicethrow 1\nface 1\nrate 10\nhits 0.5\nframes 1\n" + flat,
         "Bad dice throw f:6: hit after the end"},
    };
    for (const Case& c : cases) {
        // A new capture for each case makes the comparison demand exactly one line per refused
        // text.
        LogCapture log;
        EXPECT_FALSE(RecordedThrow::Parse(c.text, "f")) << c.line;
        EXPECT_EQ(log.texts(), std::vector<std::string>{c.line});
    }
    EXPECT_TRUE(RecordedThrow::Parse(head + flat, "f"));
    // Lines ending in CR LF are accepted too, even mixed with a frame line that ends in LF alone.
    EXPECT_TRUE(RecordedThrow::Parse(
        "dicethrow 1\r\nface 1\r\nrate 10\r\nhits\r\nframes 1\r\n" + flat, "f"));
}

TEST(RecordedThrow, PosesAreInterpolatedTheShortWayAndHeldAtTheEnds) {
    const RecordedThrow recorded = Fixture();
    // Three frames at 10 a second span two intervals, hence 0.2 s.
    EXPECT_DOUBLE_EQ(recorded.Duration(), 0.2);
    EXPECT_FLOAT_EQ(recorded.PoseAt(-1).position[1], 3);
    // Half way between the first two frames: (3 + 0.5) / 2 = 1.75. Times before the start or after
    // the end take the first or last frame.
    EXPECT_FLOAT_EQ(recorded.PoseAt(0.05).position[1], 1.75);
    EXPECT_FLOAT_EQ(recorded.PoseAt(5).position[0], 2);
    // Half way through a half turn is a quarter turn.
    const DicePose mid = recorded.PoseAt(0.15);
    EXPECT_FLOAT_EQ(mid.position[0], 1);
    // A quarter turn about the vertical has sin 45 in y and cos 45 in w, both the square root of
    // one half.
    EXPECT_NEAR(mid.rotation[1], std::sqrt(0.5f), 1e-6);
    EXPECT_NEAR(mid.rotation[3], std::sqrt(0.5f), 1e-6);
}

TEST(RecordedThrowPlayer, PlaysHitsAtTheirMomentsAndEndsOnceWithTheFace) {
    const RecordedThrow recorded = Fixture();
    RecordedThrowPlayer player(recorded);
    std::vector<double> hits;
    std::vector<int> ends;
    player.OnHit.Add([&] { hits.push_back(player.Time()); });
    player.OnEnded.Add([&](int face) { ends.push_back(face); });
    player.Advance(0.12);
    // The hit is recorded at 0.1, but the listener sees 0.12: the player moves its clock first and
    // raises the hits it has passed afterwards.
    EXPECT_EQ(hits, std::vector<double>{0.12});
    EXPECT_FALSE(player.Ended());
    player.Advance(0.5);
    // This call comes after the end, and it must neither raise OnEnded again nor move the time
    // past 0.2.
    player.Advance(0.5);
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_EQ(ends, std::vector<int>{1});
    EXPECT_DOUBLE_EQ(player.Time(), 0.2);
    EXPECT_FLOAT_EQ(player.Pose().position[0], 2);
}

TEST(RecordedThrowLibrary, PackagedThrowsGiveEveryFaceThreeDifferentOnes) {
    LogCapture log;
    Resources resources;
    RecordedThrowLibrary library(resources);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(log.lines().empty()) << log.texts().front();
    for (int face = 1; face <= 6; ++face) {
        SCOPED_TRACE(face);
        const auto& throws = library.ForFace(face);
        ASSERT_GE(throws.size(), 3u);
        for (size_t i = 0; i < throws.size(); ++i) {
            EXPECT_EQ(throws[i].Face(), face);
            // Comparing with the earlier throws alone covers each pair once.
            for (size_t j = 0; j < i; ++j)
                EXPECT_NE(throws[i].Text(), throws[j].Text());
        }
    }
    EXPECT_TRUE(library.ForFace(0).empty());
    EXPECT_TRUE(library.ForFace(7).empty());
}

TEST(RecordedThrowLibrary, MisfiledAndBrokenThrowsAreLeftOut) {
    LogCapture log;
    Resources resources(std::filesystem::path(VOTEBANK_TEST_DATA_DIR) / "dice");
    RecordedThrowLibrary library(resources);
    // One good throw remains although two others in the same folder are rejected; a bad file costs
    // only itself and leaves a line in the log.
    ASSERT_EQ(library.ForFace(2).size(), 1u);
    EXPECT_EQ(library.ForFace(2)[0].Hits(), std::vector<float>{0.1f});
    EXPECT_TRUE(log.Contains("Dice throw Animations/Dice/2/B_Misfiled shows 5"));
    EXPECT_TRUE(log.Contains("Bad dice throw Animations/Dice/2/C_Broken:3: bad hit times"));
    EXPECT_TRUE(log.Contains("No dice throws in Animations/Dice/1"));
}

}  // namespace vb
