#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/events/Event.h"
#include "platform/ui/View.h"

namespace vb {

class PlayerSessionDataManager;
class StageData;
class StageSessionDataManager;
class Tile;

// A square's card, opened by a tap on the scrolled board: its name, district and kind, and
// for a vote bank its owner, level, the toll a visitor pays now, what the candidate on turn
// would pay to occupy, upgrade or grab it, and whether it is part of a stronghold. The prices
// come from the same rules the panels charge by. A tap anywhere closes it.
class SquareCardCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "StageUI/SquareCard";
    static constexpr std::size_t kRows = 8;
    // The card's top edge, its first line's centre and the step between lines; below the
    // last line the hint, then the frame's edge.
    static constexpr float kTop = 330;
    static constexpr float kRowTop = 130;
    static constexpr float kRowStep = 58;
    static constexpr float kHintRoom = 110;

    // The figures a card is drawn from: the candidate on turn (P), the other (O).
    struct Context {
        const PlayerSessionDataManager& P;
        const PlayerSessionDataManager& O;
        const StageData& stage;
        const StageSessionDataManager& session;
    };

    SquareCardCtrl(ui::Templates& templates, ui::Node* parent);

    ui::Text& Title;
    ui::Text& Subtitle;
    ui::Node& BG;
    ui::Node& Hint;
    std::array<ui::Text*, kRows> Rows{};
    Event<> OnCloseEvent;

    void Show(const Tile& tile, const Context& context);
    // The card's lines below its title, as Show writes them.
    static std::vector<std::string> Lines(const Tile& tile, const Context& context);
    const Tile* tile() const { return tile_; }
    // Raises OnCloseEvent; the owner lets the card go.
    void Close();
    bool Closed() const { return closed_; }

  private:
    const Tile* tile_ = nullptr;
    bool closed_ = false;
};

}  // namespace vb
