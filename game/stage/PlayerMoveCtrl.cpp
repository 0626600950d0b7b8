/*
 * Finds where the steps left can take a piece and moves it one square at a time. CheckDirection
 * runs the search, then either asks for a direction or hands the single way on to SelectDirection,
 * which checks it and calls Move. Move spends a step and starts the tween through Carry; when that
 * completes, the session gets its new current square. Until then moving_ turns away any other move
 * or teleport.
 */
#include "game/stage/PlayerMoveCtrl.h"

#include <algorithm>

#include "game/board/Tile.h"
#include "game/stage/BoardObject.h"
#include "game/stage/DirectionChoice.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/StageManager.h"
#include "platform/log/Log.h"

namespace vb {

namespace {

Vector3 PositionOf(const Tile& tile) {
    const TilePosition& p = tile.LocalPosition();
    return {p.x, p.y, p.z};
}

}  // namespace

PlayerMoveCtrl::PlayerMoveCtrl(Scheduler& scheduler, Tweener& tweener, PlayerSessionDataManager& pm,
                               BoardObject& piece)
    : PM(pm), piece_(piece), tweener_(tweener), handles_(scheduler) {}

PlayerMoveCtrl::~PlayerMoveCtrl() = default;

// --- the path search ----------------------------------------------------------------------

void PlayerMoveCtrl::CheckDirection() {
    Tile* current = PM.GetCurrentTile();
    if (current == nullptr) {
        Log::Error("No square to move from");
        return;
    }
    Tile* prev = PM.GetPrevTile();
    // Done before any question is asked, so that the opponent's evaluation finds the destinations
    // ready.
    SearchDestinations();
    int open = 0, dir = -1;
    for (int k = 0; k < 4; ++k) {
        Tile* next = current->GetNeighbourTile(k);
        // The square just left is not offered. After a teleport prev is null, so every neighbour
        // counts as open.
        _possible_next_tile[k] = next != nullptr && next != prev;
        if (_possible_next_tile[k]) {
            ++open;
            dir = k;
        }
    }
    if (open > 1) {
        AskDirection();
        return;
    }
    // Boards are built with a way on from every square; should one lack it, go back.
    for (int k = 0; k < 4 && dir < 0; ++k)
        if (current->GetNeighbourTile(k) != nullptr) dir = k;
    SelectDirection(dir);
}

void PlayerMoveCtrl::SearchDestinations() {
    _possible_paths.clear();
    _destination_tiles.clear();
    _destination_tiles_directions.clear();
    // Only the count is reset; the records themselves stay and are reused by NewRecord.
    records_used_ = 0;
    search_start_ = PM.GetCurrentTile();
    // However many steps it is handed, the search goes no deeper than a roll can reach.
    search_steps_ = std::min(PM.Steps_to_go(), PlayerSessionData::kMaxSteps);
    // The final -1 means no step taken yet. With 0 steps to go the start itself becomes the only
    // destination, with direction -1.
    if (search_start_ != nullptr) Search(search_start_, PM.GetPrevTile(), 0, NewRecord(), -1);
}

// One frame of the depth-first search: square S, entered from B, distance steps from the
// start, with the record in hand and the first step's direction. Distances are the frame's
// own, so a walk round a loop back onto a square it has crossed still counts true; a walk
// back through the start keeps the first step it took.
void PlayerMoveCtrl::Search(Tile* S, Tile* B, int distance, std::size_t record, int direction) {
    // Bounds the work on boards with many forks: once kMaxPaths paths are stored, the remaining
    // branches end here.
    if (_possible_paths.size() >= kMaxPaths) return;
    if (distance >= search_steps_) {
        _destination_tiles.push_back(S);
        _destination_tiles_directions.push_back(direction);
        Path& R = records_[record];
        R.destination = S;
        R.direction = direction;
        // Marks the record as finished, which makes the calling frames take a new one before they
        // follow another branch.
        R.new_path = true;
        _possible_paths.push_back(R);
        return;
    }
    for (int k = 0; k < 4; ++k) {
        Tile* N = S->GetNeighbourTile(k);
        // No turning straight back: a square whose only neighbour is B ends its branch without a
        // destination.
        if (N == nullptr || N == B) continue;
        if (records_[record].new_path) record = NewRecord();
        // Looked up by index after NewRecord, which may have grown records_.
        Path& R = records_[record];
        if (N->GetTileType() == TileType::CORE &&
            std::find(R.passBy_cores.begin(), R.passBy_cores.end(), N->GetRegion()) ==
                R.passBy_cores.end()) {
            R.passBy_cores.push_back(N->GetRegion());
        }
        if (N->GetTileType() == TileType::HEADQUARTER) R.passBy_HQ = true;
        // The first step decides the direction and deeper frames pass it on: destinations reached
        // by leaving the start with k = 2 are all stored with 2.
        Search(N, S, distance + 1, record, distance == 0 ? k : direction);
    }
}

std::size_t PlayerMoveCtrl::NewRecord() {
    if (records_used_ == records_.size()) records_.emplace_back();
    Path& fresh = records_[records_used_];
    fresh.new_path = false;
    fresh.destination = nullptr;
    fresh.direction = -1;
    fresh.passBy_cores.clear();
    fresh.passBy_HQ = false;
    return records_used_++;
}

void PlayerMoveCtrl::AskDirection() {
    // Raised first, because the opponent's choice presses the panel that the stage screen opens
    // for this question.
    OnAskDirectionEvent.Invoke(*this);
    if (PM.Player_idx() == 1 && directionChoice_ != nullptr) {
        directionChoice_->EvaluateDestinationTiles(*this);
    }
}

// --- moving the piece -------------------------------------------------------------------

void PlayerMoveCtrl::SelectDirection(int dir) {
    Tile* current = PM.GetCurrentTile();
    if (moving_) {
        Log::Warningf("{0} is still moving; direction {1} is dropped", PM.name(), dir);
        return;
    }
    if (current == nullptr || current->GetNeighbourTile(dir) == nullptr) {
        Log::Errorf("No square in direction {0} of {1}", dir, current ? current->name() : "");
        return;
    }
    PM.Direction(dir);
    Move(dir);
}

void PlayerMoveCtrl::Move(int dir) {
    Tile* current = PM.GetCurrentTile();
    Tile* next = current != nullptr ? current->GetNeighbourTile(dir) : nullptr;
    if (next == nullptr || moving_) return;
    // The square being left becomes the previous one, so the next search will not offer it. The
    // step is spent as the hop starts, not when it lands.
    PM.SetPrevTile(current);
    PM.Steps_to_go(PM.Steps_to_go() - 1);
    if (auto* sm = StageManager::self()) sm->AnotherPlayerMoveToSide(next);
    Carry(next);
}

void PlayerMoveCtrl::Teleport(Tile* targetTile) {
    if (targetTile == nullptr || moving_) return;
    const Vector3 to = PositionOf(*targetTile);
    Log::Infof("Teleport to ({0:.2f}, {1:.2f}, {2:.2f})", to.x, to.y, to.z);
    // With no previous square the piece may leave in any direction. Steps_to_go is not touched by
    // a teleport.
    PM.SetPrevTile(nullptr);
    Carry(targetTile);
}

void PlayerMoveCtrl::Carry(Tile* target) {
    moving_ = true;
    TweenOptions options;
    options.on_complete = [this, target] {
        // Lowered before SetCurrentTile, so that a move set off by the arrival can start; with the
        // flag still up, Move would return at once.
        moving_ = false;
        Land();
        PM.SetCurrentTile(target);
    };
    BoardObject* piece = &piece_;
    hop_ = 0;
    // Runs beside the position tween for the same time; only the position tween carries
    // on_complete, so a landing happens once per move.
    handles_.Add(tweener_.To<float>(0.0f, 1.0f, move_speed, [this](float t) { hop_ = t; }));
    handles_.Add(tweener_.To<Vector3>(
        piece_.localPosition, PositionOf(*target), move_speed,
        [piece](Vector3 p) { piece->localPosition = p; }, std::move(options)));
}

void PlayerMoveCtrl::Land() {
    squash_ = 1;
    // move_speed is a duration, so the squash scales with it: at half of kNormalSpeed it lasts
    // half of kLandSeconds.
    const float seconds = kLandSeconds * move_speed / kNormalSpeed;
    handles_.Add(tweener_.To<float>(1.0f, 0.0f, seconds, [this](float v) { squash_ = v; }));
}

void PlayerMoveCtrl::PlaceOnCurrentTile() {
    // Sets the position at once, without a tween; with no current square the piece stays where it
    // is.
    if (Tile* current = PM.GetCurrentTile()) piece_.localPosition = PositionOf(*current);
}

}  // namespace vb
