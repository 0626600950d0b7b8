#pragma once

#include <array>
#include <string>

#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/ui/View.h"

namespace vb {

class ElectoralTile;

// The label over a vote bank: its price or toll, its popularity, the owner's frame at the
// square's level, the stronghold icon and the broker flag. Built from "Board/ElectoralTileUI".
class ElectoralTileUICtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "Board/ElectoralTileUI";

    ElectoralTileUICtrl(ui::Templates& templates, ui::Node* parent, ElectoralTile& tile);
    ~ElectoralTileUICtrl() override;

    ElectoralTile& tile;
    ui::Text& moneyText_Int;
    ui::Text& moneyText_float;
    ui::Text& moneyUnit;
    ui::Text& popularityText;
    ui::Image& LevelFrame;
    ui::Node& StrongholdIcon;
    ui::Node& Broker;
    // One frame picture per level and side.
    std::array<std::string, 5> owner_user_sprite;
    std::array<std::string, 5> owner_opponent_sprite;

    // Draws and listens from the next session load until Disable.
    void Enable(Event<>& sessionLoaded);
    void Disable();
    void OnSessionLoaded();

    void SetMoneyText();
    void SetPopularityText();
    void SetOwnerFrame();
    void SetStrongholdIcon();

  private:
    Subscription loaded_;
    Subscription money_, pop_, level_, owner_, stronghold_;
};

}  // namespace vb
