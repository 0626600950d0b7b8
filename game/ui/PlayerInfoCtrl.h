#pragma once

#include <array>
#include <memory>

#include "game/ui/PlayerInfo_AllyCtrl.h"
#include "platform/events/Event.h"
#include "platform/ui/View.h"

namespace vb {

class PlayerSessionDataManager;

// A candidate's information card: name, portrait, description and allies.
class PlayerInfoCtrl : public ui::View {
  public:
    static constexpr const char* kTemplate = "StageUI/PlayerInfo";
    static constexpr Vector2 kStage0PortraitPosition{154, -165};

    PlayerInfoCtrl(ui::Templates& templates, ui::Node* parent, const StageData& stage);

    ui::Text& playerName;
    std::array<ui::Text*, 2> description;
    ui::Image& portrait;
    ui::Image& BG_portrait;
    std::array<std::unique_ptr<PlayerInfo_AllyCtrl>, 2> allyCtrl;
    Event<> OnCloseEvent;

    void ChangeContext(const PlayerSessionDataManager& PM);
    // Raises OnCloseEvent; the owner lets the card go.
    void Close();
    bool Closed() const { return closed_; }

  private:
    const StageData& stage_;
    bool closed_ = false;
};

}  // namespace vb
