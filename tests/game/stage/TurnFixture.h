#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "game/abilities/AbilityCtrl.h"
#include "game/audio/SFXPlayer.h"
#include "game/board/Board.h"
#include "game/board/Tile.h"
#include "game/data/StageData.h"
#include "game/stage/BoardObject.h"
#include "game/stage/PlayerMoveCtrl.h"
#include "game/stage/PlayerRollDiceCtrl.h"
#include "game/stage/PlayerSessionDataManager.h"
#include "game/stage/PlayerTurnCtrl.h"
#include "game/stage/RollDiceCtrl.h"
#include "platform/clock/Scheduler.h"
#include "platform/files/RealFileSystem.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/tween/Tweener.h"
#include "tests/game/board/TestBoards.h"

namespace vb::test {

// Squares linked by hand, so a board may hold what content never does (a dead end). Each
// square stands one unit right of the one added before it.
class HandBoard {
  public:
    struct Square : Tile {
        using Tile::Tile;
        TileData& GetData() override { return data; }
        TileData data;
    };

    Tile& Add(const std::string& name, TileType type = TileType::DESTINY,
              Region region = Region::NONE) {
        TilePosition at{static_cast<float>(tiles_.size()), 0, 0};
        auto& tile = tiles_[name] = std::make_unique<Square>(name, type, region, at);
        return *tile;
    }
    // One-way; Join links both ways.
    void Link(std::string_view from, int dir, std::string_view to) {
        (*this)[from].SetNeighbourTile(dir, &(*this)[to]);
    }
    void Join(std::string_view a, int dir, std::string_view b) {
        Link(a, dir, b);
        Link(b, (dir + 2) % 4, a);
    }
    Tile& operator[](std::string_view name) { return *tiles_.find(name)->second; }

  private:
    std::map<std::string, std::unique_ptr<Tile>, std::less<>> tiles_;
};

// One candidate's piece on a HandBoard with its state owner and movement controller, on a
// virtual clock. Every square the piece is set on is recorded with the steps then left.
struct MoveFixture {
    explicit MoveFixture(int player_idx = 0) {
        std::vector<std::string> errors;
        owner_board = Board::Load(RingBoard(1, 0), "Ring.json", errors);
        pm = std::make_unique<PlayerSessionDataManager>("Player", player_idx, stage, *owner_board,
                                                        2, fs);
        move = std::make_unique<PlayerMoveCtrl>(scheduler, tweener, *pm, piece);
        pm->OnSetCurrentTileEvent.Add([this](Tile* tile) {
            arrivals.push_back(tile->name() + ":" + std::to_string(pm->Steps_to_go()));
        });
    }

    // The piece on square at with steps to go, having come from prev (none when empty).
    void Place(std::string_view at, int steps, std::string_view prev = {}) {
        pm->SetCurrentTile(&board[at]);
        pm->SetPrevTile(prev.empty() ? nullptr : &board[prev]);
        pm->Steps_to_go(steps);
        move->PlaceOnCurrentTile();
        arrivals.clear();
    }

    // Every arrival takes the next step at once, as a square's event would end.
    void KeepMoving() {
        pm->OnSetCurrentTileEvent.Add([this](Tile*) {
            if (pm->Steps_to_go() > 0) move->CheckDirection();
        });
    }

    std::vector<std::string> DestinationNames() const {
        std::vector<std::string> names;
        for (const Tile* tile : move->Destination_tiles())
            names.push_back(tile->name());
        return names;
    }

    LogCapture log;
    Scheduler scheduler;
    Tweener tweener{scheduler};
    StageData stage;
    RealFileSystem fs;
    std::unique_ptr<Board> owner_board;  // the state owner's, unused by the moves
    HandBoard board;
    BoardObject piece{"Player"};
    std::unique_ptr<PlayerSessionDataManager> pm;
    std::unique_ptr<PlayerMoveCtrl> move;
    std::vector<std::string> arrivals;
};

// The stage's dice and one candidate's whole turn on top of MoveFixture, with the sound
// effects played recorded.
struct TurnFixture : MoveFixture {
    explicit TurnFixture(int player_idx = 0, DiceMode mode = DiceMode::Physical)
        : MoveFixture(player_idx), dice(scheduler, random, resources, mode) {
        sfx.OnPlayEffect.Add([this](const std::string& name) { sounds.push_back(name); });
    }

    Random random{11};
    Resources resources;
    SFXPlayer sfx{scheduler};
    std::vector<std::string> sounds;
    RollDiceCtrl dice;
    PlayerRollDiceCtrl roll{*pm, dice};
    AbilityCtrl ability{*pm};
    PlayerTurnCtrl turn{*pm, *move, ability, roll};
};

}  // namespace vb::test
