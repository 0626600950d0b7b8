#pragma once

#include <functional>

#include "game/data/AbilityDefinition.h"
#include "game/stage/PlayerRollDiceCtrl.h"
#include "tests/game/ui/StageUIFixture.h"

namespace vb::test {

// A stage whose candidates own the three abilities: double dice (index 0, cool-down 4, one
// effect turn), free direction (1; 3, one turn) and the shield (2; 5, two turns).
struct AbilityStage : StageUIFixture {
    enum : int { kDoubleDice = 0, kFreeDirection = 1, kShield = 2 };

    AbilityStage() {
        game_data->_abilities = {
            Ability(AbilityKind::DOUBLE_DICE, "雙倍骰子", 4, 1),
            Ability(AbilityKind::FREE_DIRECTION, "自由方向", 3, 1),
            Ability(AbilityKind::SHIELD, "鋼鐵X粉", 5, 2),
        };
        Relaunch(true);
    }

    static AbilityDefinition Ability(AbilityKind kind, const char* name, int cd, int turns) {
        AbilityDefinition def;
        def._kind = kind;
        def._ability_name = name;
        def._description = std::string(name) + "的說明";
        def._max_CD = cd;
        def._effective_turns = turns;
        def._icon = "Sprites/Abilities/Icon" + std::to_string(static_cast<int>(kind));
        return def;
    }

    // A new run over the same save folder; autopilot: the stand-in presses the user's roll.
    // The squares only end their events: no square touches the abilities.
    void Relaunch(bool autopilot) {
        Launch();
        RecordEvents();
        User()._taught_rolldice = true;
        scene->userAutopilot().SetEnabled(autopilot);
    }
    // Starts the stage with setup run on the loaded state.
    void Start(std::function<void()> setup = {}) {
        if (!abilityLessons) game->userData().RecordTutorial(TutorialType::USE_ABILITY);
        if (setup) loaded = SM().OnSessionLoadedEvent.Subscribe(std::move(setup));
        ASSERT_TRUE(scene->Start());
    }
    bool TurnOf(int who, double seconds = 60) {
        return RunUntil([&] { return scene->stageSession().WhoseTurn() == who; }, seconds);
    }

    PlayerSessionDataManager& PM(int idx) { return scene->player(idx); }
    std::vector<int> CDs(int idx) { return PM(idx).Ability_remaining_CD(); }
    void Ready(int idx, int ability) { PM(idx).ReduceAbilityRemainingCD(ability, -1); }

    Subscription loaded;
    // The ability lessons wait for a ready ability; recorded as taught unless set.
    bool abilityLessons = false;
};

}  // namespace vb::test
