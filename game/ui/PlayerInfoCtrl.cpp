/*
 * Fills the card from a candidate's session data and the stage's definitions, and closes it from
 * either the close button or the mask behind it. ChangeContext may be called again to show another
 * candidate, while Close works once per card.
 */
#include "game/ui/PlayerInfoCtrl.h"

#include "game/data/AllyBaseData.h"
#include "game/data/StageData.h"
#include "game/stage/PlayerSessionDataManager.h"

namespace vb {

PlayerInfoCtrl::PlayerInfoCtrl(ui::Templates& templates, ui::Node* parent, const StageData& stage)
    : View(templates, kTemplate, parent),
      playerName(Bind<ui::Text>("BG/playerName")),
      description{&Bind<ui::Text>("BG/description0"), &Bind<ui::Text>("BG/description1")},
      portrait(Bind<ui::Image>("BG/portrait")),
      BG_portrait(Bind<ui::Image>("BG/BG_portrait")),
      stage_(stage) {
    allyCtrl[0] = std::make_unique<PlayerInfo_AllyCtrl>(BindNode("BG/allyCtrl0"));
    allyCtrl[1] = std::make_unique<PlayerInfo_AllyCtrl>(BindNode("BG/allyCtrl1"));
    Bind<ui::Button>("BG/CloseBtn").onClick.Add([this] { Close(); });
    Bind<ui::Button>("Mask").onClick.Add([this] { Close(); });
}

void PlayerInfoCtrl::ChangeContext(const PlayerSessionDataManager& PM) {
    // Any index other than 1 takes the first definition.
    const CharacterDefinition& who = stage_.PlayerDefinitions()[PM.Player_idx() == 1 ? 1 : 0];
    playerName.text = "候選人 - " + who.Character_name();
    portrait.sprite = who.Main_portrait_sprite_filename();
    BG_portrait.sprite = who.Main_portrait_sprite_filename();
    for (std::size_t k = 0; k < allyCtrl.size(); ++k) {
        // Only the slots below the count are asked for: asking past it is logged as a fault.
        const bool filled = static_cast<int>(k) < PM.GetAlliesCount();
        const AllyBaseData* ally = filled ? PM.GetAlly(static_cast<int>(k)) : nullptr;
        // A slot with no ally is hidden and keeps its old texts; allies beyond the two slots are
        // not shown.
        const bool shown = ally != nullptr;
        allyCtrl[k]->node().SetActive(shown);
        if (shown) allyCtrl[k]->ChangeContext(*ally, stage_);
    }
    if (stage_.Stage_num() == 0) BG_portrait.node().SetPosition(kStage0PortraitPosition);
    description[0]->text = who.Description()[0];
    description[1]->text = who.Description()[1];
}

// The flag is set before the event, so a listener that calls Close again returns at once. The root
// is still used after the listeners have run, so they must not destroy the card inside the event.
void PlayerInfoCtrl::Close() {
    if (closed_) return;
    closed_ = true;
    OnCloseEvent.Invoke();
    root().SetActive(false);
}

}  // namespace vb
