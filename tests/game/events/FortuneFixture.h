#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/board/Board.h"
#include "game/board/Tile.h"
#include "game/events/PassThroughEventHandler.h"
#include "platform/ads/LocalAdsService.h"
#include "platform/ui/ButtonClickOnce.h"
#include "tests/game/stage/StageFixture.h"

namespace vb::test {

// A stage scene on the ring board (regions SIYI_VILLAGE and CHAMBER_OF_COMMERCE, two dragon
// valley squares, a destiny and a supervisor square) with the real handlers of the squares
// of fortune, answered through the stage screen; every other square only ends its event. The test
// plays the user (its autopilot is off); the opponent's AI plays its turns. Change Stage()
// before Open.
struct FortuneFixture : StageFixture, ::testing::Test {
    FortuneFixture() : StageFixture(10, 2) {
        Stage()._region_characteristics[1]._region = Region::CHAMBER_OF_COMMERCE;
        Stage()._board_json = RingBoard(2, 2, {"SIYI_VILLAGE", "CHAMBER_OF_COMMERCE"});
        Stage()._sv_cost_money_ratio = 0.1f;
        Stage()._sv_cost_money_default = 200;
        Stage()._sv_cost_popularity_ratio = 0.1f;
        Stage()._sv_cost_popularity_default = 20;
        Stage()._sv_reduce_multiplier = 0.5f;
        Stage()._playerDefinitions[0]._character_name = "岳希德";
        Stage()._playerDefinitions[1]._character_name = "加爾多";
    }

    // A new stage, its first turn (the user's) started, ads that play out as outcomes say.
    void Open(std::vector<AdOutcome> outcomes = {}) {
        // A new stage is played with a new user.
        scene.reset();
        for (const auto& entry : std::filesystem::directory_iterator(folder.Dir()))
            std::filesystem::remove_all(entry.path());
        Relaunch();
        game->adsService()->SetPolicy(AdOutcomePolicy::Scripted(std::move(outcomes)));
        Run(0.2);  // the first ad loads over a few frames
        ASSERT_TRUE(scene->Start());
        ASSERT_EQ(scene->stageSession().WhoseTurn(), 0);
    }

    // A new run of the game over the same files, its scene not yet started.
    void Relaunch() {
        Launch();
        scene->userAutopilot().SetEnabled(false);
        for (const auto& tile : scene->board().Tiles()) {
            const TileType type = tile->GetTileType();
            if (type != TileType::DESTINY && type != TileType::SUPERVISOR &&
                type != TileType::DRAGONVALLEY) {
                tile->SetEventHandler(std::make_unique<PassThroughEventHandler>());
            }
        }
        SM().OnPlayersTurnEvent.Add([this](int who) { arrivals = who; });
        arrivals = -1;
    }

    ~FortuneFixture() { scene.reset(); }

    Tile& Square(const std::string& name) { return *scene->board().FindTile(name); }
    PlayerSessionDataManager& P(int idx = 0) { return scene->player(idx); }
    // Candidate who is set on square with no steps left, and the square's event runs; for
    // the candidate not on turn its turn resumes there.
    void StopOn(const std::string& name, int who = 0) {
        P(who).Steps_to_go(0);
        if (arrivals == who) {
            P(who).SetCurrentTile(&Square(name));
            return;
        }
        scene->stageSession().WhoseTurn(who);
        P(who).SetCurrentTile(&Square(name));
        SM().ResumePlayersTurn(who);
    }
    void Run(double seconds) { game->scheduler().RunFor(seconds, 0.05); }
    // The square's event has ended: the turn ends a second later.
    bool TurnEnds() {
        const int who = scene->stageSession().WhoseTurn();
        return RunUntil([&] { return scene->stageSession().WhoseTurn() != who; }, 10);
    }

    // Whose arrivals on squares run their events.
    int arrivals = -1;
};

}  // namespace vb::test
