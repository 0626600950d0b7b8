/*
 * Drives the guild core's handler without panels, with the test answering in their place. Enter
 * starts an event for a player, the handler asks for a route record or reports a stay through its
 * events, and the test replies by calling CheckStayAtCoreTile, GetBonus or FormAlliance. The steps
 * left decide between passing and stopping, so they are set before the event starts. A counter in
 * the derived handler shows when an event has ended, after which answers must have no effect.
 */
#include "game/events/core/CoreTileEventHandler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/board/CoreTile.h"
#include "game/data/AllyBaseData.h"
#include "platform/log/Log.h"
#include "tests/game/stage/SessionFixture.h"

namespace vb {
namespace {

using AllianceStatus = CoreTileEventHandler::AllianceStatus;

// Counts its ends; without a stage controller the base end reaches nobody.
struct RecordingCore : CoreTileEventHandler {
    using CoreTileEventHandler::CoreTileEventHandler;
    // Counts first and then hands on to the base, which has to run so that the event really closes
    // and later answers are refused.
    void EndEvent() override {
        ++ends;
        CoreTileEventHandler::EndEvent();
    }
    int ends = 0;
};

// The guild's core with Aurora, on its own: the rules and the asks, no panels.
class CoreTileEventHandlerTest : public ::testing::Test {
  protected:
    // Both players get new data before the first event. The listener notes the subsidy of each
    // request, so the tests can tell that a request was made and for how much.
    CoreTileEventHandlerTest() {
        f.stage_data._core_subsidy_money = 200;
        f.stage->SetupElectoralTilesCollection();
        for (auto& pm : f.pm)
            pm->NewData();
        records.Add([this](CoreTileEventHandler*, const std::string&, int subsidy) {
            asks.push_back("route " + std::to_string(subsidy));
        });
    }

    // The candidate on turn passes (steps left) or stops on the core.
    void Enter(int player, int steps) {
        f.pm[player]->Steps_to_go(steps);
        core.DoEvent(nullptr, f.pm[player].get(), f.pm[1 - player].get(), nullptr);
    }
    const AllyBaseData* Ally(int i) const { return &f.stage_data._allies_data[i]; }

    test::SessionFixture f;
    RecordingCore core{*f.board->GetCoreTile(Region::GUILD), f.stage_data, 2,
                       &f.stage_data._allies_data[0]};
    // Bound to the core's own event, so it must come after the core. Member initializers run
    // before the constructor body, which already subscribes through it.
    Event<CoreTileEventHandler*, const std::string&, int>& records = core.OnRecordRouteEvent;
    std::vector<std::string> asks;
    LogCapture log;
};

TEST_F(CoreTileEventHandlerTest, PassingRecordsTheRouteOnceAndThenEndsAtOnce) {
    Enter(0, 2);
    // The request goes out during DoEvent, with the route recorded and the subsidy paid: 3000
    // becomes 3200.
    EXPECT_EQ(asks, std::vector<std::string>{"route 200"});
    EXPECT_TRUE(f.pm[0]->GetRouteRecord(Region::GUILD));
    EXPECT_EQ(f.pm[0]->Money(), 3200);
    core.CheckStayAtCoreTile();  // the panel's confirm: only passing
    EXPECT_EQ(core.ends, 1);

    // The route is already recorded, so a second pass makes no request, pays nothing and ends
    // without a confirm.
    Enter(0, 1);
    EXPECT_EQ(asks.size(), 1u);
    EXPECT_EQ(core.ends, 2);
    EXPECT_EQ(f.pm[0]->Money(), 3200);
}

TEST_F(CoreTileEventHandlerTest, TheAllianceStatusTakesTheFirstRuleThatMatches) {
    struct Case {
        const char* name;
        std::vector<int> mine, theirs;
        AllianceStatus status;
    };
    // The order of the rules shows where two of them apply. An ally already held can be broken
    // with even when the list is full, so holding is tested before fullness. In the rival's case
    // the list has room, and the refusal comes from the rival holding the ally.
    const std::vector<Case> cases = {
        {"free", {}, {}, AllianceStatus::CAN_FORM},
        {"held", {0}, {}, AllianceStatus::CAN_BREAK},
        {"held with a full list", {0, 1}, {}, AllianceStatus::CAN_BREAK},
        {"full list", {1, 2}, {}, AllianceStatus::CANNOT_FORM},
        {"the rival's", {1}, {0}, AllianceStatus::CANNOT_FORM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (auto& pm : f.pm)
            pm->NewData();
        for (int i : c.mine)
            f.pm[0]->AddAlly(Ally(i));
        for (int i : c.theirs)
            f.pm[1]->AddAlly(Ally(i));
        // With the route recorded, a stop goes straight to the stay event instead of waiting for a
        // route confirm.
        f.pm[0]->SetRouteRecord(Region::GUILD, true);
        std::vector<AllianceStatus> seen;
        Subscription stay = core.StayAtCoreTileEvent.Subscribe(
            [&](CoreTileEventHandler*, bool, const AllyBaseData* a, AllianceStatus s) {
                EXPECT_EQ(a, Ally(0));
                seen.push_back(s);
            });
        Enter(0, 0);
        EXPECT_EQ(seen, std::vector<AllianceStatus>{c.status});
        EXPECT_EQ(core.DetermineAllianceStatus(), c.status);
        // A stay remains open until it is answered, so it is closed by hand before the next case
        // enters.
        core.EndEvent();
    }
}

// A second press of a bonus or a late press of a panel after the event ended must not pay
// or act again.
TEST_F(CoreTileEventHandlerTest, AnswersAfterTheEventHasEndedAreRefused) {
    f.stage_data._core_money_bonus_multiplier = 1;
    Enter(0, 2);
    core.CheckStayAtCoreTile();
    // Taken after the end of the event, so the subsidy is included and a later payment would show
    // as a difference. With a multiplier of 1 a bonus would have been 200, not 0.
    const int money = f.pm[0]->Money();
    EXPECT_EQ(core.GetBonus(), 0);
    core.CheckStayAtCoreTile();
    // The ally is free and the status fits, so the ended event is the one reason to refuse.
    core.FormAlliance(Ally(0), AllianceStatus::CAN_FORM);
    EXPECT_EQ(f.pm[0]->Money(), money);
    EXPECT_FALSE(f.pm[0]->FindAlly(Ally(0)));
    EXPECT_EQ(core.ends, 1);
    EXPECT_TRUE(log.Contains("No event of Core_GUILD is running to answer"));
}

}  // namespace
}  // namespace vb
