#pragma once

#include <array>
#include <vector>

#include "game/ui/panels/BaseStagePanel.h"

namespace vb {

class Tile;

// The way at a fork: one button per open neighbour slot. The first press of a direction
// frames the squares the roll can end on that way; a second press of the same direction (or
// the confirm button) takes it. The opponent presses the same buttons.
class DirectionSelectPanel : public BaseStagePanel {
  public:
    static constexpr const char* kTemplate = "StagePanels/DirectionSelectUI";
    // Between the confirming press and the move.
    static constexpr double kConfirmDelay = 0.25;

    explicit DirectionSelectPanel(const Host& host);
    ~DirectionSelectPanel() override;

    // The newest live instance of this thread.
    static DirectionSelectPanel* self();

    // By CheckPos: "DirectionBtn0" (UP) to "DirectionBtn3" (LEFT).
    std::array<ui::Button*, 4> directionBtns{};
    std::vector<Tile*> destination_tiles;
    std::vector<int> destination_tiles_directions;
    std::array<bool, 4> possible_directions{};
    int _peek_direction = -1;
    Event<int> OnDirectionConfirmedEvent;
    Event<> DisableMapOrScrollEvent;

    // Shows exactly the buttons of the open slots.
    void EnableBtns(const std::array<bool, 4>& Possible_NextTile);
    void SetDestinations(const std::vector<Tile*>& tiles, const std::vector<int>& directions);
    // The compass stands round the square the piece asks from (canvas points), its open
    // arrows kept whole in the board's room.
    void StandAt(Vector2 square);
    void ClickDirectionBtn(int dir);
    void PeekDestination(int dir);
    void ConfirmDirection();
    // The layout's confirm button takes the previewed direction.
    void ClickConfirmBtn() override;

  private:
    void ColourButtons(int selected);
    void HideDestinationFrames();

    // Set by the confirming press: the choice is made and later presses do nothing.
    bool confirmed_ = false;
    static thread_local DirectionSelectPanel* self_;
};

}  // namespace vb
