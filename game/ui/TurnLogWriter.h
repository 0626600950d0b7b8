#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/board/BoardTypes.h"
#include "platform/events/Subscription.h"

namespace vb {

class Board;
class FormAllianceEvent;
class StageData;
class StageManager;
class StageSessionDataManager;
class Tile;
class TurnLog;

// Puts what the candidates do on the board into the turn log, in words: tolls paid, squares
// occupied, grabbed and upgraded, strongholds, alliances, destinies drawn, detentions and the
// route completed at the headquarters.
class TurnLogWriter {
  public:
    TurnLogWriter(TurnLog& log, const StageData& stage, Board& board,
                  const StageSessionDataManager& session, FormAllianceEvent& alliance);

    // Listens to the squares from the next session load on.
    void Enable(StageManager& sm);
    void Disable();

  private:
    void Attach();
    void AttachSquare(Tile& tile);
    // The candidate on turn, and the one who owns a vote bank.
    const std::string& OnTurn() const;
    const std::string& Candidate(int idx) const;
    std::string Name(const Tile& tile) const;
    void Add(std::string line);

    TurnLog& log_;
    const StageData& stage_;
    Board& board_;
    const StageSessionDataManager& session_;
    FormAllianceEvent& alliance_;
    Subscription loaded_;
    std::vector<Subscription> squares_;
    // The districts already told as strongholds: every square of one raises it.
    std::set<Region> strongholds_;
};

}  // namespace vb
