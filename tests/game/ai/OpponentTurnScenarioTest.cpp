// A whole turn of the computer opponent on a small board with one square of each kind,
// from "OpponentsTurn" to the end of its turn: its script rolls, it chooses its way on the
// direction panel and answers the core's and the vote bank's panels by pressing them, on the
// virtual clock only. The timed log is compared with the committed one.

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "game/board/ElectoralTile.h"
#include "game/ui/DirectionSelectPanel.h"
#include "tests/game/stage/StageFixture.h"

namespace vb {
namespace {

const std::string kData = std::string(VOTEBANK_TEST_DATA_DIR) + "/opponent/";

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every log line with the virtual second it was written at, and the panels of the stage
// screen as they open and go.
class TimedLog : public LogSink {
  public:
    TimedLog(Scheduler& clock, StageUIManager& ui) : clock_(clock), start_(clock.Now()) {
        watch_ = clock.EveryFrame([this, &ui](double) {
            Watch(ui.currentPanel, current_);
            Watch(DirectionSelectPanel::self(), direction_);
        });
    }
    ~TimedLog() override { clock_.Cancel(watch_); }
    void Write(LogLevel, std::string_view line) override {
        text += fmt::format("{:6.2f} {}\n", clock_.Now() - start_, line);
    }
    std::string text;

  private:
    void Watch(const BaseStagePanel* panel, const BaseStagePanel*& seen) {
        if (seen != nullptr && (seen != panel || seen->Closing())) {
            Write(LogLevel::Info, "[closed " + seen->root().name() + "]");
            seen = nullptr;
        }
        if (panel != nullptr && panel != seen && !panel->Closing()) {
            Write(LogLevel::Info, "[opened " + panel->root().name() + "]");
            seen = panel;
        }
    }

    Scheduler& clock_;
    double start_;
    Scheduler::Handle watch_;
    const BaseStagePanel* current_ = nullptr;
    const BaseStagePanel* direction_ = nullptr;
};

struct OpponentTurnScenario : ::testing::Test, test::StageFixture {
    OpponentTurnScenario() {
        Stage()._board_json = nlohmann::json::parse(ReadFile(kData + "TurnBoard.json"));
        Stage()._core_subsidy_money = 200;
        Stage()._core_money_bonus_multiplier = 1;
        Stage()._opponent_ai = {.moneyThreshold = 1000,
                                .popularityThreshold = 300,
                                .occupyMoneyThreshold = 300,
                                .upgradeMoneyThreshold = 500};
        auto& table = game_data->_tile_evaluate_table.table;
        table.Set(TileCase::ELE_VACANT_GENERAL, 3);
        table.Set(TileCase::CORE_ROUTE_NOT_RECORDED, 4);
        table.Set(TileCase::DESTINY, 1);
        table.Set(TileCase::SUPERVISOR, -4);
        Launch();
        scene->userAutopilot().SetEnabled(false);
        // The stage opens on the opponent's turn.
        SM().OnSessionLoadedEvent.Add([this] { scene->stageSession().WhoseTurn(1); });
    }
};

TEST_F(OpponentTurnScenario, ATurnPlaysItselfThroughTheStageScreen) {
    // Three steps: right past the village's core to its second vote bank, or left past the
    // supervisor and the dragon valley to destiny.
    scene->diceRandom().Script({3});
    std::unique_ptr<TimedLog> timed;
    std::string transcript;
    scene->turnCtrl(1).OnTurnScriptEvent.Add([&](const std::string& message) {
        timed = std::make_unique<TimedLog>(game->scheduler(), scene->stageUI());
        Log::Info(message);
    });
    SM().EndPlayersTurnEvent.Add([&](int) {
        if (timed) transcript = timed->text;
        timed.reset();
    });
    ASSERT_TRUE(scene->Start());
    ASSERT_TRUE(RunUntil([&] { return !transcript.empty(); }, 30));

    const auto& square =
        static_cast<const ElectoralTile&>(*scene->board().FindTile("E_SIYI_VILLAGE_1"));
    EXPECT_EQ(square.GetOwner(), 1);
    EXPECT_TRUE(scene->player(1).GetRouteRecord(Region::SIYI_VILLAGE));
    EXPECT_EQ(scene->stageSession().WhoseTurn(), 0);
    const std::string expected = ReadFile(kData + "OpponentTurn.log");
    EXPECT_EQ(transcript, expected) << "the turn's log:\n" << transcript;
}

}  // namespace
}  // namespace vb
