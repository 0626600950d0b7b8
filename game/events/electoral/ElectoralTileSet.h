#pragma once

#include <memory>
#include <vector>

#include "game/events/electoral/ElectoralTileNotifications.h"
#include "game/events/electoral/ElectoralTileUICtrl.h"
#include "game/events/electoral/StrongholdCtrl.h"

namespace vb {

class Board;
class ElectoralTileEventHandler;
class StageEffectManager;
class StageManager;
struct SquareAnswers;

// The vote banks of one stage with what each carries beside its square: the event handler
// (handed to the square), the stronghold check and the board label; and the stage's
// electoral notifications, which play the board effects.
class ElectoralTileSet {
  public:
    // The labels are built under labels (none: detached trees).
    ElectoralTileSet(Board& board, ui::Templates& templates, ui::Node* labels);
    ~ElectoralTileSet();
    ElectoralTileSet(const ElectoralTileSet&) = delete;
    ElectoralTileSet& operator=(const ElectoralTileSet&) = delete;

    // Everything attaches itself at the next session load, the handlers answered by the
    // screen's answers; the effects manager may be none.
    void Enable(StageManager& sm, const SquareAnswers& screen, StageEffectManager* effects);
    void Disable();

    const std::vector<ElectoralTileEventHandler*>& Handlers() const { return handlers_; }
    const std::vector<std::unique_ptr<ElectoralTileUICtrl>>& Labels() const { return labels_; }
    ElectoralTileNotifications notifications;

  private:
    std::vector<ElectoralTileEventHandler*> handlers_;
    std::vector<std::unique_ptr<StrongholdCtrl>> strongholds_;
    std::vector<std::unique_ptr<ElectoralTileUICtrl>> labels_;
    std::vector<Subscription> effects_;
};

}  // namespace vb
