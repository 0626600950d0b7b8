#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/ai/OpponentAI_SelectDirectionCtrl.h"
#include "game/board/CoreTile.h"
#include "game/board/DragonValleyTile.h"
#include "game/board/ElectoralTile.h"
#include "game/board/HQTile.h"
#include "game/data/OpponentAI_StageSettings.h"
#include "game/stage/BoardObject.h"
#include "game/stage/PlayerMoveCtrl.h"
#include "platform/clock/Scheduler.h"
#include "platform/log/Log.h"
#include "platform/tween/Tweener.h"
#include "tests/game/stage/SessionFixture.h"

namespace vb::test {

// The opponent's scoring and direction choice on the session fixture's ring (HQ, the village
// and the guild with their cores and two vote banks each, the dragon valley, destiny and
// supervisor; RIGHT is the next square), with a weight table whose every case weighs 100 plus its
// value, so a score names the case it came from.
struct OpponentFixture {
    static constexpr int kMoneyThreshold = 1000;
    static constexpr int kPopularityThreshold = 300;

    static float W(TileCase c) { return 100.0f + static_cast<float>(c); }

    explicit OpponentFixture(int dragon_valley = 2) : f(2, dragon_valley) {
        for (std::size_t i = 0; i < kTileCaseNames.size(); ++i) {
            table.table.Set(static_cast<TileCase>(i), W(static_cast<TileCase>(i)));
        }
        settings.moneyThreshold = kMoneyThreshold;
        settings.popularityThreshold = kPopularityThreshold;
        f.stage->SetupElectoralTilesCollection();
        Opponent().NewData();
        ctrl = std::make_unique<OpponentAI_SelectDirectionCtrl>(scheduler, Opponent(), *f.board,
                                                                table, settings);
        move = std::make_unique<PlayerMoveCtrl>(scheduler, tweener, Opponent(), piece);
        ctrl->SelectDirectionEvent.Add([this](int dir) { chosen.push_back(dir); });
    }

    // Every weight 0 but the given ones.
    void Weights(std::initializer_list<std::pair<TileCase, float>> weights) {
        for (auto& [c, w] : table.table)
            w = 0;
        for (auto [c, w] : weights)
            table.table.Set(c, w);
    }
    // The opponent on the headquarters (come from nowhere) chooses with steps left.
    void ChooseFromHQ(int steps) {
        Opponent().SetCurrentTile(f.board->GetHQTile());
        Opponent().SetPrevTile(nullptr);
        Opponent().Steps_to_go(steps);
        move->SearchDestinations();
        ctrl->EvaluateDestinationTiles(*move);
    }

    PlayerSessionDataManager& Opponent() { return *f.pm[1]; }
    ElectoralTile& Square(const std::string& name) {
        return *static_cast<ElectoralTile*>(f.board->FindTile(name));
    }
    DragonValleyTile& Valley(const std::string& name) {
        return *static_cast<DragonValleyTile*>(f.board->FindTile(name));
    }
    // A square of owner (-1 none, 0 the user, 1 the opponent) at level.
    ElectoralTile& Owned(const std::string& name, int owner, int level = 0) {
        ElectoralTile& t = Square(name);
        t.Data().SetOwner(owner);
        t.Data().SetLevel(level);
        return t;
    }

    LogCapture log;
    SessionFixture f;
    Scheduler scheduler;
    Tweener tweener{scheduler};
    BoardObject piece{"Opponent"};
    OpponentAI_TileEvaluateTable table;
    OpponentAI_StageSettings settings;
    std::unique_ptr<OpponentAI_SelectDirectionCtrl> ctrl;
    std::unique_ptr<PlayerMoveCtrl> move;
    // The directions raised.
    std::vector<int> chosen;
};

}  // namespace vb::test
