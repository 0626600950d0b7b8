#pragma once

#include <array>
#include <vector>

#include "game/board/BoardTypes.h"
#include "platform/clock/HandleGroup.h"
#include "platform/events/Event.h"
#include "platform/tween/Tweener.h"

namespace vb {

class BoardObject;
class DirectionChoice;
class PlayerSessionDataManager;
class Tile;

// Moves one candidate's piece square by square. Before each step it finds where the rest
// of the roll can end and the first step towards each; where the way forks it asks for a
// direction, otherwise it steps at once.
class PlayerMoveCtrl {
  public:
    // One walk the search found. A record is shared by the squares searched after it until
    // it reaches a destination, so a record started at a fork knows only the squares from
    // that fork on, and a branch that ends nowhere leaves its squares in the record the
    // next branch goes on with.
    struct Path {
        bool new_path = false;  // the record is complete
        Tile* destination = nullptr;
        int direction = -1;  // the first step's CheckPos
        std::vector<Region> passBy_cores;
        bool passBy_HQ = false;
    };

    static constexpr float kNormalSpeed = 0.5f;
    static constexpr float kSkipSpeed = 0.01f;
    // The search stops once it has found this many walks: far more than a board built of
    // ways and forks offers in one roll, and a bound on a board that is all forks.
    static constexpr std::size_t kMaxPaths = 1u << 14;

    // piece is the candidate's piece on the board, which the moves carry.
    PlayerMoveCtrl(Scheduler& scheduler, Tweener& tweener, PlayerSessionDataManager& pm,
                   BoardObject& piece);
    ~PlayerMoveCtrl();
    PlayerMoveCtrl(const PlayerMoveCtrl&) = delete;
    PlayerMoveCtrl& operator=(const PlayerMoveCtrl&) = delete;

    PlayerSessionDataManager& PM;
    // Seconds one step (and a teleport) takes.
    float move_speed = kNormalSpeed;

    // Raised when the way forks. Its listeners are for one turn: the turn's end drops them
    // all, so the stage screen subscribes again at every turn start.
    Event<PlayerMoveCtrl&> OnAskDirectionEvent;
    // The opponent's direction choice, asked after OnAskDirectionEvent; none for the user.
    void SetDirectionChoice(DirectionChoice* choice) { directionChoice_ = choice; }

    // Which directions are open for the next step, by CheckPos.
    const std::array<bool, 4>& Possible_next_tile() const { return _possible_next_tile; }
    const std::vector<Tile*>& Destination_tiles() const { return _destination_tiles; }
    const std::vector<int>& Destination_tiles_directions() const {
        return _destination_tiles_directions;
    }
    const std::vector<Path>& Possible_paths() const { return _possible_paths; }

    // Finds the destinations of the steps left and takes the next step, or asks for one.
    void CheckDirection();
    // Only finds where the steps left can end and the first step towards each.
    void SearchDestinations();
    // The chosen direction: stored as the candidate's direction, then one step that way.
    void SelectDirection(int dir);
    void Move(int dir);
    // Carries the piece to targetTile without steps; the way back is open afterwards.
    void Teleport(Tile* targetTile);
    // The opponent's skipped turn moves at 0.01 s a step.
    void Skip(bool skip) { move_speed = skip ? kSkipSpeed : paced_speed_; }
    // Steps not skipped take factor times the normal time (the opponent's pace).
    void SetPace(float factor) { move_speed = paced_speed_ = kNormalSpeed * factor; }

    // Sets the piece on its current square at once (a stage that has just been loaded).
    void PlaceOnCurrentTile();
    // A step or teleport is under way.
    bool Moving() const { return moving_; }

    // How the piece looks on its way, for the window: each step is a hop, and the piece
    // squashes where it lands, for kLandSeconds at the normal pace (shortened as the steps
    // are when skipped).
    static constexpr float kLandSeconds = 0.18f;
    // 0 on the ground, 1 at the top of the hop.
    float Lift() const { return moving_ ? 4 * hop_ * (1 - hop_) : 0; }
    // 1 just landed, 0 standing.
    float Squash() const { return squash_; }

  private:
    void Search(Tile* S, Tile* B, int distance, std::size_t record, int direction);
    std::size_t NewRecord();
    void AskDirection();
    void Carry(Tile* target);
    void Land();

    BoardObject& piece_;
    Tweener& tweener_;
    float paced_speed_ = kNormalSpeed;
    HandleGroup handles_;
    DirectionChoice* directionChoice_ = nullptr;
    std::array<bool, 4> _possible_next_tile{};
    std::vector<Tile*> _destination_tiles;
    std::vector<int> _destination_tiles_directions;
    std::vector<Path> _possible_paths;
    // The search's records in hand, kept between searches to spare allocations.
    std::vector<Path> records_;
    std::size_t records_used_ = 0;
    Tile* search_start_ = nullptr;
    int search_steps_ = 0;
    bool moving_ = false;
    float hop_ = 0;
    float squash_ = 0;
};

}  // namespace vb
