#pragma once

#include <vector>

#include "game/ai/OpponentAI_SimpleOptions.h"
#include "game/board/BoardTypes.h"
#include "game/data/OpponentAI_TileEvaluateTable.h"
#include "game/stage/DirectionChoice.h"

namespace vb {

class Board;
class DragonValleyTile;
class ElectoralTile;
class Tile;
struct OpponentAI_StageSettings;

// The opponent's choice of way at a fork. It scores every square the rest of the roll can end
// on by the situation a stop there would put its side in (the opponent, or the user when the
// autopilot builds it on the user's state): a weight of the content's
// table, or the popularity formula for a rival's square it cannot take. It adds the cores and
// the headquarters the walk passes, and presses the direction of the best total.
class OpponentAI_SelectDirectionCtrl : public OpponentAI_SimpleOptions, public DirectionChoice {
  public:
    // The score of a square of no known kind.
    static constexpr float kUnknownTileScore = -10000;
    // The ally whose company lets the opponent fight monsters.
    static constexpr const char* kShaunName = "尚恩";

    // board gives the district cores; table and settings are the stage's content.
    OpponentAI_SelectDirectionCtrl(Scheduler& scheduler, PlayerSessionDataManager& pm,
                                   const Board& board, const OpponentAI_TileEvaluateTable& table,
                                   const OpponentAI_StageSettings& settings);
    ~OpponentAI_SelectDirectionCtrl() override;

    const OpponentAI_TileEvaluateTable& _tileEvaluateTable;
    int moneyThreshold;
    int popularityThreshold;
    // The chosen direction (a CheckPos).
    Event<int> SelectDirectionEvent;
    float highest_destination_value = 0;
    int highest_destination_idx = 0;

    const SerializableMap<TileCase, float>& tileEvaluateTable() const {
        return _tileEvaluateTable.table;
    }

    void EvaluateDestinationTiles(PlayerMoveCtrl& moveCtrl) override;
    void SelectDirection(int dir) { SelectDirectionEvent.Invoke(dir); }
    // The bonus of the cores and the headquarters a walk to t passes, t itself not counted.
    float AddPassByValue(const Tile& t, bool passBy_HQ, const std::vector<Region>& passBy_cores);
    void Setup_UI_Listeners(OpponentAI_UICtrl& UICtrl, bool setup) override;

    // The scores of the square kinds, from the opponent's state as it is now.
    float EvaluateTile(const Tile& t);
    float EvaluateElectoralTile(const ElectoralTile& t);
    float EvaluateVacantElectoral(const ElectoralTile& t);
    bool LastForStronghold(const ElectoralTile& t) const;
    float EvaluateOwnTile(const ElectoralTile& t);
    float EvaluateOppTile(const ElectoralTile& t);
    float EvaluateCoreTile(Region r);
    float EvaluateCore_Commerce();
    float EvaluateCore_Guild();
    float EvaluateHQ();
    float EvaluateDV(const DragonValleyTile& t);

  private:
    // The table's weight of a case; a missing one is logged and weighs 0.
    float Weight(TileCase tile_case) const;

    const Board& board_;
};

}  // namespace vb
