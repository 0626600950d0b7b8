#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/ui/CharacterHeadCtrl.h"
#include "game/ui/FigureCount.h"
#include "game/ui/RouteRecordUICtrl.h"
#include "platform/events/Event.h"
#include "platform/events/Subscription.h"
#include "platform/ui/Color.h"

namespace vb {

class PlayerSessionDataManager;
class SFXPlayer;
class StageManager;
namespace ui {
class Templates;
}

// One candidate's status box: head, money, popularity, crystals, monster record, route
// record and ability names, and the frame that marks whose turn it is. It redraws on the
// candidate's change events from the session's load on.
class PlayerStatusCtrl {
  public:
    static constexpr const char* kAbilityNameTemplate = "StageUI/AbilityNameLine";

    PlayerStatusCtrl(ui::Node& node, int player_idx, ui::Templates& templates, SFXPlayer& sfx,
                     Scheduler& scheduler);
    PlayerStatusCtrl(const PlayerStatusCtrl&) = delete;
    PlayerStatusCtrl& operator=(const PlayerStatusCtrl&) = delete;

    // Listens for the session's load from now on; OnDisable stops every subscription.
    void OnEnable(StageManager& sm);
    void OnDisable();

    PlayerSessionDataManager* PM = nullptr;
    CharacterHeadCtrl Head;
    ui::Text& Money;
    ui::Text& Popularity;
    std::vector<ui::Text*> AbilityNames;
    ui::Node& CrystalIcon;
    ui::Node& MonsterIcon;
    ui::Image& CrystalNum;
    ui::Image& MonsterRecord;
    ui::Node& WhoseTurnFrame;
    std::array<std::string, 10> CrystalNumbers;
    // No record, failed, succeeded.
    std::array<std::string, 3> MonsterRecords{"Sprites/UI/MonsterRecord_None",
                                              "Sprites/UI/MonsterRecord_Failed",
                                              "Sprites/UI/MonsterRecord_Success"};
    ui::Node& RouteCompleteEffect;
    ui::Node& AbilityNames_Root;
    ui::Node& BlackMarketPoints;
    ui::Node& RouteRecordPlate;
    ui::Node& PopTextPlate;
    ui::Node& MoneyTextPlate;
    // The turn-frame clip played last ("Upscaling" or "Downscaling").
    std::string anim;
    std::vector<RouteRecordUICtrl> RouteRecordImg;
    int Player_idx;
    // In effect, not in effect.
    // Ready in deep orange, cooling down in grey: both dark enough to read on the field.
    std::array<ui::Color, 2> AbilityNameColors{ui::Color{0.62f, 0.25f, 0.0f, 1},
                                               ui::Color{0.33f, 0.36f, 0.31f, 1}};

    // The figures as they stand (counted to at the next change when counting is on).
    void SetMoneyText();
    void SetPopularityText();
    // How a change of money or popularity is counted to: after countDelay over countSeconds
    // (both 0: written at once). A listener of the change events may set them for this change.
    double countDelay = 0;
    double countSeconds = 0;
    // A change of the candidate's money or popularity, by how much, raised before the
    // figure starts counting to it.
    Event<int> OnMoneyChanged;
    Event<int> OnPopularityChanged;
    const FigureCount& MoneyCount() const { return moneyCount_; }
    const FigureCount& PopularityCount() const { return popularityCount_; }
    void SetCrystalNum();
    void SetMonsterRecord();
    void SetAbilityNames();
    void SetEffectiveAbility(int idx, bool effective);
    void SetRouteRecord(Region r, bool done);
    void StartTurn(bool start);
    ui::Node& GetPopTextPlate() { return PopTextPlate; }
    ui::Node& GetMoneyTextPlate() { return MoneyTextPlate; }

    // Status box money: "999K", "1.5M", with "－" before a debt.
    static std::string MoneyText(int money);

  private:
    void OnSessionLoaded(StageManager& sm);
    void MoneyChanged();
    void PopularityChanged();
    void Subscribe();
    static ui::Node& Child(ui::Node& node, const char* path);

    ui::Node& node_;
    ui::Templates& templates_;
    SFXPlayer& sfx_;
    FigureCount moneyCount_;
    FigureCount popularityCount_;
    Subscription loaded_;
    std::vector<Subscription> changes_;
};

}  // namespace vb
