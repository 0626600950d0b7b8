#pragma once

#include <map>
#include <vector>

#include "game/board/DragonValleyTileData.h"
#include "platform/anim/Flourishes.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"

namespace vb {

class Board;
class ElectoralTileNotifications;
class StageManager;
class Tile;

// What the squares do when something happens on them, for the window to draw: an occupied
// square has its owner's badge planted, an upgraded one its building grown, a grabbed one its
// badge flipped over to the new owner (with the grab's sound), the squares of a new
// stronghold light up one after the other, and a monster comes and goes in a puff. Each is a
// short look on the virtual clock, shortened at the pace of a skipped opponent's turn; none
// changes the game.
class SquareReactions {
  public:
    enum class Kind { Plant, Grow, Flip, Light, MonsterIn, MonsterOut };
    struct Reaction {
        const Tile* tile = nullptr;
        Kind kind = Kind::Plant;
    };
    using Entry = Flourishes<Reaction>::Entry;

    static constexpr double kPlantSeconds = 0.55;
    static constexpr double kGrowSeconds = 0.5;
    static constexpr double kFlipSeconds = 0.6;
    static constexpr double kLightSeconds = 0.9;
    // Between one stronghold square lighting and the next.
    static constexpr double kLightStep = 0.08;
    static constexpr double kPuffSeconds = 0.7;
    static constexpr const char* kGrabSound = "GrabTile";

    SquareReactions(const Scheduler& clock, const Board& board);

    // Listens from the next session load on: the vote banks' notices, the strongholds, the
    // dragon valley at every turn's start and end, and the skip of the opponent's turn.
    void Enable(StageManager& sm, ElectoralTileNotifications& notices, Event<bool>& skip);
    void Disable();

    // The reactions playing or about to, oldest first.
    const std::vector<Entry>& Live() { return looks_.Live(); }
    double Now() const { return looks_.Now(); }
    // How far the newest reaction of kind on tile has played (0 to 1), or below 0 for none.
    double Progress(const Tile& tile, Kind kind);

    void Plant(const Tile& tile) { Add(tile, Kind::Plant, kPlantSeconds); }
    void Grow(const Tile& tile) { Add(tile, Kind::Grow, kGrowSeconds); }
    void Flip(const Tile& tile);
    // One square of a new stronghold; squares lit at one moment follow each other.
    void Light(const Tile& tile);
    // Compares the dragon valley with how it stood when last looked at.
    void CheckValley();
    // The skipped opponent's turn shortens every reaction that starts during it.
    void Skip(bool skip) { skip_ = skip; }

  private:
    void Add(const Tile& tile, Kind kind, double seconds, double delay = 0);
    void TakeValley();

    const Board& board_;
    Flourishes<Reaction> looks_;
    bool skip_ = false;
    double lightsAt_ = -1;
    int lightsNow_ = 0;
    std::map<const Tile*, DVStatus> valley_;
    Subscription loaded_, turn_, turnEnd_, skipped_;
    std::vector<Subscription> notices_;
};

}  // namespace vb
