#pragma once

#include <memory>

#include "game/events/core/CoreTileEvents.h"
#include "game/events/electoral/ElectoralTileSet.h"

namespace vb {

class Board;
class GameData;
class HeadquarterEventHandler;
class StageData;
class StageEffectManager;
class StageManager;
class StageSessionDataManager;
struct SquareAnswers;

// The campaign's squares of a stage scene, vote banks, district cores and the headquarters:
// gives each its handler and attaches everything to the stage, the stage screen and the
// board effects.
class CampaignTileEvents {
  public:
    // The vote banks' labels are built under labels (none: detached trees).
    CampaignTileEvents(Board& board, const StageData& stage, const GameData& data,
                       const StageSessionDataManager& session, ui::Templates& templates,
                       ui::Node* labels);
    ~CampaignTileEvents();
    CampaignTileEvents(const CampaignTileEvents&) = delete;
    CampaignTileEvents& operator=(const CampaignTileEvents&) = delete;

    // Everything attaches itself at the next session load, answered by the screen's answers;
    // effects may be none.
    void Enable(StageManager& sm, const SquareAnswers& screen, StageEffectManager* effects);
    void Disable();

    ElectoralTileSet& electoral() { return electoral_; }
    CoreTileEvents& cores() { return cores_; }
    // None on a board without a headquarters.
    HeadquarterEventHandler* headquarters() const { return hq_; }

  private:
    ElectoralTileSet electoral_;
    CoreTileEvents cores_;
    HeadquarterEventHandler* hq_ = nullptr;
};

}  // namespace vb
