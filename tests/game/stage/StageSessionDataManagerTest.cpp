/*
 * Drives the stage's session state through its life: set up from the stage when no file exists,
 * saved, read back into a rebuilt fixture, and refused when its lists do not fit the board.
 * ReadData comes before the other calls on the manager because it fills the data and squares they
 * change; its return value tells a resumed session from a new one. The per-square lists are
 * gathered from the board when the state is encoded, so they are empty until then.
 */
#include "game/stage/StageSessionDataManager.h"

#include <gtest/gtest.h>

#include "game/board/CoreTile.h"
#include "game/board/DragonValleyTile.h"
#include "game/board/ElectoralTile.h"
#include "platform/json/Json.h"
#include "platform/log/Log.h"
#include "tests/game/stage/SessionFixture.h"

namespace vb {
namespace {

TEST(StageSessionDataManager, NewSessionSetsUpTheBoardFromTheStage) {
    test::SessionFixture f;
    std::vector<int> turns;
    // Attached before ReadData because the turn is announced during that call. The single 0
    // expected below also shows that it is announced once.
    f.stage->OnSetWhoseTurn.Add([&](int who) { turns.push_back(who); });
    EXPECT_FALSE(f.stage->ReadData(f.Path("StageSessionData")));
    StageSessionData& data = f.stage->Data();
    EXPECT_EQ(data._current_countdown, 10);
    EXPECT_EQ(data._dv_next_spawn_delete_day, 7);
    EXPECT_EQ(data._dv_all_status, DVStatus::NOTHING);
    EXPECT_TRUE(data.electoral_tiles.empty());
    EXPECT_TRUE(f.stage->First_day());
    EXPECT_EQ(turns, std::vector<int>{0});
    // E_GUILD_1: base 110 in a region of ratio 0.25.
    ElectoralTile* guild = f.stage->GetElectoralTilesCollection()[0];
    EXPECT_EQ(guild->name(), "E_GUILD_1");
    // 110 * 0.25 is 27.5 and 28 is expected, so the half goes up; cutting it off would give 27.
    // The last level value, 1100, is ten times the base.
    EXPECT_EQ(guild->Data().Cost_Popularity(), 28);
    EXPECT_EQ(guild->Data().Level_money_value(4), 1100);
    // Each core knows its region's squares, in collection order.
    std::vector<std::string> siyi;
    for (auto* tile : f.board->GetCoreTile(Region::SIYI_VILLAGE)->GetRegionElectoralTiles())
        siyi.push_back(tile->name());
    // Square 1 stands before square 0, so sorting by name would fail here.
    EXPECT_EQ(siyi, (std::vector<std::string>{"E_SIYI_VILLAGE_1", "E_SIYI_VILLAGE_0"}));
}

TEST(StageSessionDataManager, DecrementCountdownEndsTheFirstDay) {
    test::SessionFixture f;
    f.stage->ReadData(f.Path("StageSessionData"));
    f.stage->Data()._current_countdown = 1;
    // Starts at -1 so that the expected 0 can only have come from the event, which carries the
    // value after the decrement.
    int raised = -1;
    f.stage->OnCountdownDecrementedEvent.Add([&](int c) { raised = c; });
    f.stage->DecrementCountdown(1);
    EXPECT_EQ(f.stage->Data()._current_countdown, 0);
    EXPECT_EQ(raised, 0);
    EXPECT_FALSE(f.stage->First_day());
}

TEST(StageSessionDataManager, FirstSaveWritesEverySquareInCollectionOrder) {
    test::SessionFixture f(10, 4);
    f.stage->ReadData(f.Path("StageSessionData"));
    f.stage->GetDVTile(1)->SetThisStatus(DVStatus::MONSTER);
    ASSERT_TRUE(f.stage->SaveData(f.Path("StageSessionData")));
    const std::string first = *f.fs.ReadFile(f.Path("StageSessionData"));
    // Saving gathers the squares into the lists, so a second save must replace them. Appending
    // would turn 20 entries into 40 and change the text.
    ASSERT_TRUE(f.stage->SaveData(f.Path("StageSessionData")));
    EXPECT_EQ(*f.fs.ReadFile(f.Path("StageSessionData")), first);

    StageSessionData saved;
    ASSERT_TRUE(JsonDecode(first, saved, "StageSessionData"));
    ASSERT_EQ(saved.electoral_tiles.size(), 20u);
    ASSERT_EQ(saved.dv_tiles.size(), 4u);
    const auto& collection = f.stage->GetElectoralTilesCollection();
    for (std::size_t i = 0; i < 20; ++i)
        EXPECT_EQ(saved.electoral_tiles[i], collection[i]->Data()) << i;
    EXPECT_EQ(saved.dv_tiles[1]._this_status, DVStatus::MONSTER);
    // Valley squares are indexed from 0 but named from 1, so index 1 is DV_2.
    EXPECT_EQ(f.stage->GetDVTile(1)->name(), "DV_2");
    EXPECT_EQ(saved, f.stage->Data());
}

TEST(StageSessionDataManager, LoadingHandsEachSquareItsStateAndKnowsTheFirstDay) {
    // The countdown tells the first day: 10 is what a new session starts with, while 9 means a day
    // has passed.
    for (auto [countdown, first_day] : {std::pair{10, true}, {9, false}}) {
        test::SessionFixture f;
        f.stage->ReadData(f.Path("StageSessionData"));
        f.stage->Data()._current_countdown = countdown;
        f.stage->Data()._whose_turn = 1;
        f.stage->GetElectoralTilesCollection()[2]->Data().SetOwner(1);
        f.stage->GetDVTile(0)->SetThisStatus(DVStatus::CRYSTAL);
        ASSERT_TRUE(f.stage->SaveData(f.Path("StageSessionData")));

        f.Rebuild();
        std::vector<int> turns;
        // Rebuild has replaced the stage object, so this listener has to be added again, and
        // before ReadData announces the loaded turn.
        f.stage->OnSetWhoseTurn.Add([&](int who) { turns.push_back(who); });
        LogCapture log;
        ASSERT_TRUE(f.stage->ReadData(f.Path("StageSessionData")));
        EXPECT_TRUE(log.Contains("Load Session"));
        EXPECT_EQ(f.stage->First_day(), first_day) << countdown;
        EXPECT_EQ(turns, std::vector<int>{1});
        EXPECT_EQ(f.stage->GetElectoralTilesCollection()[2]->Data().Owner(), 1);
        EXPECT_EQ(f.stage->GetDVStatusOf(0), DVStatus::CRYSTAL);
        EXPECT_EQ(f.stage->GetDVStatusOf(1), DVStatus::NOTHING);
    }
}

TEST(StageSessionDataManager, RefusesListsThatDoNotMatchTheBoard) {
    test::SessionFixture f;
    f.stage->ReadData(f.Path("StageSessionData"));
    // A new session's lists are empty. Encoding fills them, which the cases need: pop_back on an
    // empty vector is undefined.
    f.stage->EncodeData();
    struct Case {
        std::function<void(StageSessionData&)> spoil;
        const char* error;
    };
    const Case cases[] = {
        {[](auto& d) { d.electoral_tiles.pop_back(); },
         "StageSessionData: it holds 3 electoral and 2 dragon-valley squares, the board has 4 "
         "and 2"},
        {[](auto& d) { d.dv_tiles.push_back({}); },
         "StageSessionData: it holds 4 electoral and 3 dragon-valley squares, the board has 4 "
         "and 2"},
    };
    for (const auto& c : cases) {
        // Each case spoils its own copy, so that one case's missing square does not carry over
        // into the next one's counts.
        StageSessionData data = f.stage->Data();
        c.spoil(data);
        std::string error;
        EXPECT_FALSE(f.stage->DecodeData(JsonEncode(data), "StageSessionData", error));
        EXPECT_EQ(error, c.error);
    }
    std::string text = JsonEncode(f.stage->Data());
    // The 22 characters are the quoted key, the colon and the opening bracket. Putting 7 behind
    // them gives the first square six level values instead of five, while the text stays valid
    // JSON and the square counts still fit.
    text.replace(text.find("\"_level_money_value\":["), 22, "\"_level_money_value\":[7,");
    std::string error;
    EXPECT_FALSE(f.stage->DecodeData(text, "StageSessionData", error));
    EXPECT_EQ(error, "StageSessionData: electoral_tiles[0] does not have 5 level values");
}

TEST(StageSessionDataManager, SelfIsTheLiveOwner) {
    {
        // The inner scope destroys the fixture, and the manager with it, before the last check.
        test::SessionFixture f;
        EXPECT_EQ(StageSessionDataManager::self(), f.stage.get());
    }
    EXPECT_EQ(StageSessionDataManager::self(), nullptr);
}

}  // namespace
}  // namespace vb
