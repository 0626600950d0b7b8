/*
 * Saves, damages, reloads and deletes the three files of a stage session together with their
 * commit record. The rule behind the tests is all or nothing: a load gives back one complete saved
 * turn, or leaves a new stage. State is compared as encoded text, so a difference in any saved
 * member shows. Rebuild stands for a restart: it comes before a load that must start from fresh
 * objects on the same files.
 */
#include "game/stage/StageSessionFiles.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/board/DragonValleyTile.h"
#include "game/board/ElectoralTile.h"
#include "game/stage/SessionCommit.h"
#include "platform/files/FaultyFileSystem.h"
#include "platform/log/Log.h"
#include "tests/game/stage/SessionFixture.h"

namespace vb {
namespace {

// Texts and Reencoded list the stage, the user and the opponent in this order, so their results
// can be compared directly.
const std::vector<std::string> kNames = {"StageSessionData", "UserSessionData",
                                         "OpponentSessionData"};

// A file that cannot be read shows as "-", which the damage test uses to tell that there was
// nothing to keep aside.
std::vector<std::string> Texts(test::SessionFixture& f) {
    std::vector<std::string> texts;
    for (const auto& name : kNames)
        texts.push_back(f.fs.ReadFile(f.Path(name)).value_or("-"));
    return texts;
}

// What a resumed stage would write: the loaded state in its file form.
std::vector<std::string> Reencoded(test::SessionFixture& f) {
    return {f.stage->EncodeData(), f.pm[0]->EncodeData(), f.pm[1]->EncodeData()};
}

// A turn later than the new stage: money, squares, valley and turn all moved on.
void PlayATurn(test::SessionFixture& f) {
    f.pm[0]->Cost_or_Earn(-250, 40);
    // The previous square is taken from the current one, so this has to come before the move on
    // the next line.
    f.pm[0]->SetPrevTile(f.pm[0]->GetCurrentTile());
    f.pm[0]->SetCurrentTile(f.board->FindTile("Core_SIYI_VILLAGE"));
    f.pm[0]->AddAlly(&f.stage_data._allies_data[0]);
    f.stage->GetElectoralTilesCollection()[3]->Data().SetOwner(0);
    f.stage->GetDVTile(1)->SetThisStatus(DVStatus::CRYSTAL);
    f.stage->WhoseTurn(1);
}

TEST(StageSessionFiles, ANewStageIsSavedAndResumedExactly) {
    test::SessionFixture f;
    // Nothing has been saved yet, so the load returns false and the fixture keeps its new stage.
    EXPECT_FALSE(f.Load());
    EXPECT_FALSE(f.files->Exists());
    PlayATurn(f);
    ASSERT_TRUE(f.Save());
    const auto saved = Texts(f);
    // Saving unchanged state again must give the same text, otherwise the comparisons of encoded
    // state in these tests would prove nothing.
    ASSERT_TRUE(f.Save());
    EXPECT_EQ(Texts(f), saved);

    f.Rebuild();
    LogCapture log;
    EXPECT_TRUE(f.Load());
    EXPECT_TRUE(log.Contains("Load Session"));
    EXPECT_EQ(f.files->RefusedMessage(), "");
    EXPECT_EQ(Reencoded(f), saved);
    EXPECT_EQ(f.pm[0]->GetCurrentTile()->name(), "Core_SIYI_VILLAGE");
    EXPECT_EQ(f.stage->WhoseTurn(), 1);
}

// A hand-edited file (no commit record to catch it) with member set to value.
void Edit(test::SessionFixture& f, const std::string& file, const char* member,
          nlohmann::json value) {
    // With the commit record gone the hash can no longer give the edit away, so the load has to
    // judge the value itself.
    f.fs.Remove(f.Path("SessionCommit"));
    nlohmann::json json = nlohmann::json::parse(*f.fs.ReadFile(f.Path(file)));
    json[member] = std::move(value);
    f.fs.WriteFile(f.Path(file), json.dump());
}

// One way to damage a saved set, with a piece of the message that the refusal must contain.
struct Spoiled {
    const char* what;
    std::function<void(test::SessionFixture&)> spoil;
    const char* reason;
};

// The first two cases leave the commit record in place, so the set is refused for not matching it.
// The others remove the record and must be caught by parsing, by the board or by the range of a
// value.
const Spoiled kSpoiled[] = {
    {"changed after its save",
     [](auto& f) { f.fs.WriteFile(f.Path("UserSessionData"), "{\"_money\":5}"); },
     "UserSessionData is not the text its last save wrote"},
    {"missing", [](auto& f) { f.fs.Remove(f.Path("OpponentSessionData")); },
     "OpponentSessionData is missing or cannot be read"},
    {"not JSON, no commit record",
     [](auto& f) {
         f.fs.Remove(f.Path("SessionCommit"));
         f.fs.WriteFile(f.Path("StageSessionData"), "{\"_current_countdown\":");
     },
     "StageSessionData: "},
    {"a square the board lacks, no commit record",
     [](auto& f) {
         f.fs.Remove(f.Path("SessionCommit"));
         std::string text = *f.fs.ReadFile(f.Path("OpponentSessionData"));
         // The four characters replaced are HQ with its quotes. PlayATurn moves only the user, so
         // the opponent's file still names that square.
         text.replace(text.find("\"HQ\""), 4, "\"Casino\"");
         f.fs.WriteFile(f.Path("OpponentSessionData"), text);
     },
     "OpponentSessionData: square \"Casino\" is not on this board"},
    // Values no game can reach, which would hang the path search, break the rules each turn
    // or make the stage endless.
    {"steps no roll throws",
     [](auto& f) { Edit(f, "UserSessionData", "_steps_to_go", 2147483647); }, "_steps_to_go"},
    {"one step more than three dice",
     [](auto& f) { Edit(f, "OpponentSessionData", "_steps_to_go", 19); }, "_steps_to_go"},
    {"crystals below 0", [](auto& f) { Edit(f, "UserSessionData", "_crystals", -2147483648ll); },
     "_crystals"},
    {"a tenth crystal", [](auto& f) { Edit(f, "UserSessionData", "_crystals", 10); }, "_crystals"},
    {"an endless countdown",
     [](auto& f) { Edit(f, "StageSessionData", "_current_countdown", 2147483647); },
     "_current_countdown"},
    {"more days than the stage starts with",
     [](auto& f) { Edit(f, "StageSessionData", "_current_countdown", 11); },
     "_current_countdown 11 is more than the 10 days this stage can have"},
};

// The far ends of what a game can reach still resume.
TEST(StageSessionFiles, ValuesAtTheLimitsOfPlayResume) {
    test::SessionFixture f;
    f.Load();
    ASSERT_TRUE(f.Save());
    // Both edits write the largest allowed value, where the damage table goes one past it with 19
    // steps and 10 crystals. The countdown of 10 equals the days the stage starts with.
    Edit(f, "UserSessionData", "_steps_to_go", PlayerSessionData::kMaxSteps);
    Edit(f, "UserSessionData", "_crystals", PlayerSessionData::kMaxCrystals);
    Edit(f, "StageSessionData", "_current_countdown", 10);
    f.Rebuild();
    ASSERT_TRUE(f.Load()) << f.files->RefusedMessage();
    EXPECT_EQ(f.pm[0]->Steps_to_go(), PlayerSessionData::kMaxSteps);
}

TEST(StageSessionFiles, ADamagedSetIsKeptAsideAndANewStageStarts) {
    for (const auto& bad : kSpoiled) {
        test::SessionFixture f;
        f.Load();
        PlayATurn(f);
        ASSERT_TRUE(f.Save());
        const auto saved = Texts(f);
        bad.spoil(f);
        // Taken after the damage, so the files kept aside can be compared with exactly what lay on
        // the disk.
        const auto spoiled = Texts(f);

        f.Rebuild();
        LogCapture log;
        EXPECT_FALSE(f.Load()) << bad.what;
        EXPECT_NE(f.files->RefusedMessage().find(bad.reason), std::string::npos)
            << bad.what << ": " << f.files->RefusedMessage();
        EXPECT_TRUE(log.Contains("The saved stage cannot be resumed: " + f.files->RefusedMessage() +
                                 ". It is kept aside and a new stage starts."));
        // Even when a single file is bad, nothing from the good ones may stay behind: the
        // countdown is back at 10 and the user stands on HQ, although PlayATurn had moved it.
        EXPECT_EQ(f.stage->Data()._current_countdown, 10) << bad.what;
        EXPECT_EQ(f.pm[0]->GetCurrentTile(), f.board->FindTile("HQ"));
        EXPECT_FALSE(f.files->Exists());
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (spoiled[i] == "-") continue;
            // The whole set is renamed, the undamaged files too, with their contents unchanged.
            EXPECT_EQ(f.fs.ReadFile(f.Path(kNames[i] + ".damaged")), spoiled[i]) << bad.what;
        }
        // The next turn start saves the new stage as usual.
        ASSERT_TRUE(f.Save());
        f.Rebuild();
        EXPECT_TRUE(f.Load());
    }
}

// Sets saved before commit records named their hash carry FNV-1a hashes: they still resume,
// and a file that does not match its hash is still found out.
TEST(StageSessionFiles, ASetCommittedWithTheOlderHashStillResumes) {
    for (bool damaged : {false, true}) {
        test::SessionFixture f;
        f.Load();
        PlayATurn(f);
        ASSERT_TRUE(f.Save());
        const auto saved = Texts(f);
        std::string hashes;
        // Builds the inside of a JSON list: the first hash gets an opening quote, later ones a
        // comma before it. The hashes follow the order of the file names in the record below.
        for (const std::string& text : saved)
            hashes += (hashes.empty() ? "\"" : ",\"") + SessionCommit::Fnv1a(text) + "\"";
        f.fs.WriteFile(f.Path("SessionCommit"),
                       R"({"generation":4,"files":["StageSessionData","UserSessionData",)"
                       R"("OpponentSessionData"],"hashes":[)" +
                           hashes + "]}");
        // A trailing space leaves the JSON valid and its values equal, so nothing but the hash can
        // notice the change.
        if (damaged) f.fs.WriteFile(f.Path("UserSessionData"), saved[1] + " ");
        f.Rebuild();
        LogCapture log;
        EXPECT_EQ(f.Load(), !damaged);
        EXPECT_EQ(Reencoded(f) == saved, !damaged);
    }
}

TEST(StageSessionFiles, ASetFromAnotherBoardIsRefused) {
    test::SessionFixture f;
    f.Load();
    ASSERT_TRUE(f.Save());
    // The new ring has 6 electoral squares against the 4 that were saved, with 2 valley squares in
    // both, so the electoral count alone causes the refusal.
    f.board_json = test::RingBoard(3, 2);
    f.Rebuild();
    EXPECT_FALSE(f.Load());
    EXPECT_EQ(f.files->RefusedMessage(),
              "StageSessionData: it holds 4 electoral and 2 dragon-valley squares, the board has "
              "6 and 2");
    EXPECT_TRUE(f.fs.Exists(f.Path("StageSessionData.damaged")));
}

TEST(StageSessionFiles, DeleteRemovesTheWholeSet) {
    test::SessionFixture f;
    f.files->Delete();  // nothing saved: nothing happens
    f.Load();
    ASSERT_TRUE(f.Save());
    f.files->Delete();
    // An empty folder shows that the commit record goes together with the three session files.
    EXPECT_EQ(f.fs.List(f.folder.Dir()), std::vector<std::string>{});
    EXPECT_FALSE(f.Load());
}

// Cuts the power after every single file operation of a save over a saved turn, restarts
// and resumes: the stage is always exactly the old turn or exactly the new one.
TEST(StageSessionFiles, ACrashAtAnyMomentResumesTheLastCompleteTurn) {
    bool reached_new = false;
    int resumed_old = 0, resumed_new = 0;
    // Each round allows one more file operation than the last, on a new fixture, until a save gets
    // through without a crash. The limit of 100 keeps a save that never completes from looping for
    // ever.
    for (int cut = 0; !reached_new; ++cut) {
        ASSERT_LT(cut, 100) << "the save never completes";
        test::SessionFixture f;
        f.Load();
        ASSERT_TRUE(f.Save());
        const auto old_turn = Texts(f);
        PlayATurn(f);
        // The new turn is not on disk yet, so its expected text is encoded from memory, while the
        // old turn is read from the files.
        const auto new_turn = Reencoded(f);

        FaultyFileSystem faulty(f.fs, cut);
        StageSessionFiles crashing(faulty, f.Path(kNames[0]), f.Path(kNames[1]), f.Path(kNames[2]));
        LogCapture quiet;
        const bool saved = crashing.Save(*f.stage, *f.pm[0], *f.pm[1]);
        reached_new = !faulty.Crashed();
        EXPECT_EQ(saved, reached_new) << cut;

        // A start on a disk that refuses every change loses nothing either.
        FaultyFileSystem refusing(f.fs, 0);
        // With no operation allowed, this load may fail, but it must leave the files so that the
        // normal load after it still finds a whole turn.
        StageSessionFiles stuck(refusing, f.Path(kNames[0]), f.Path(kNames[1]), f.Path(kNames[2]));
        f.Rebuild();
        stuck.Load(*f.stage, *f.pm[0], *f.pm[1]);

        f.Rebuild();
        ASSERT_TRUE(f.Load()) << "cut after " << cut << " operations";
        const auto resumed = Reencoded(f);
        EXPECT_TRUE(resumed == old_turn || resumed == new_turn) << "cut after " << cut;
        resumed_old += resumed == old_turn;
        resumed_new += resumed == new_turn;
        ASSERT_TRUE(f.Save());  // and the game goes on saving
    }
    // Cut before the commit record the old turn comes back, after it the new one.
    EXPECT_GT(resumed_old, 0);
    // Just the last round ends without a crash, so a count above 1 proves that some interrupted
    // save had already committed the new turn.
    EXPECT_GT(resumed_new, 1);
}

// Here there is no older turn to fall back on. Whatever the cut, the next load finds the complete
// set or reports that nothing was saved; an empty refusal message tells the second case from a
// damaged set.
TEST(StageSessionFiles, ACrashDuringTheFirstSaveOrADeleteLeavesAWholeSetOrNone) {
    for (bool deleting : {false, true}) {
        bool done = false;
        for (int cut = 0; !done; ++cut) {
            ASSERT_LT(cut, 100);
            test::SessionFixture f;
            f.Load();
            if (deleting) {
                ASSERT_TRUE(f.Save());
            }
            // Both halves expect this same state: the delete starts from it on disk, the first
            // save tries to write it.
            const auto whole = Reencoded(f);
            FaultyFileSystem faulty(f.fs, cut);
            StageSessionFiles crashing(faulty, f.Path(kNames[0]), f.Path(kNames[1]),
                                       f.Path(kNames[2]));
            LogCapture quiet;
            if (deleting) {
                crashing.Delete();
            } else {
                crashing.Save(*f.stage, *f.pm[0], *f.pm[1]);
            }
            done = !faulty.Crashed();

            f.Rebuild();
            if (f.Load()) {
                EXPECT_EQ(Reencoded(f), whole) << deleting << " cut " << cut;
            } else {
                EXPECT_EQ(f.files->RefusedMessage(), "") << deleting << " cut " << cut;
            }
        }
    }
}

}  // namespace
}  // namespace vb
