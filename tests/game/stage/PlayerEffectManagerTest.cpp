/*
 * Checks when effects appear on the player's piece and when they go, by changing the player's
 * state and stepping a scheduler by hand. The effects react to the shield only between the
 * session-loaded event and Disable. Ability effects are started by direct calls and end by
 * themselves.
 */
#include "game/stage/PlayerEffectManager.h"

#include <gtest/gtest.h>

#include "game/stage/EffectTemplates.h"
#include "tests/game/stage/TurnFixture.h"

namespace vb {
namespace {

struct EffectFixture : test::TurnFixture {
    // The event is declared last but already exists here, because the constructor body runs after
    // all members are built.
    EffectFixture() { effects.Enable(sessionLoaded); }
    EffectTemplates templates{resources};
    PlayerEffectManager effects{scheduler, templates, *pm, piece};
    Event<> sessionLoaded;
};

TEST(PlayerEffectManagerTest, ShieldShowsWhileItHoldsAndGoesWithItsSound) {
    EffectFixture f;
    f.pm->HasShield(true);  // before the session has loaded: nobody listens yet
    EXPECT_EQ(f.effects.FindEffect("ShieldEffect"), nullptr);
    f.sessionLoaded.Invoke();

    f.pm->HasShield(true);
    ASSERT_NE(f.effects.FindEffect("ShieldEffect"), nullptr);
    f.pm->HasShield(false);
    // The effect outlives the shield briefly: still there after 0.25 s, gone with its sound by
    // 0.35 s.
    f.scheduler.RunFor(0.25);
    EXPECT_NE(f.effects.FindEffect("ShieldEffect"), nullptr);
    EXPECT_TRUE(f.sounds.empty());
    f.scheduler.RunFor(0.1);
    EXPECT_EQ(f.effects.FindEffect("ShieldEffect"), nullptr);
    EXPECT_EQ(f.sounds, std::vector<std::string>{"UseAbility2"});

    f.pm->HasShield(false);  // no shield showing: no sound
    f.effects.Disable();
    f.pm->HasShield(true);
    f.scheduler.RunFor(1);
    EXPECT_EQ(f.sounds.size(), 1u);
    EXPECT_EQ(f.effects.FindEffect("ShieldEffect"), nullptr);
}

TEST(PlayerEffectManagerTest, AbilityEffectsShowOnThePieceForThreeSeconds) {
    EffectFixture f;
    f.effects.DoubleDiceEffect();
    f.scheduler.RunFor(1);
    f.effects.FreeDirectionEffect();
    EXPECT_EQ(f.piece.children().size(), 2u);
    // At 3.1 s the first effect has passed its three seconds, while the second, started at 1 s,
    // has run for 2.1.
    f.scheduler.RunFor(2.1);
    EXPECT_EQ(f.effects.FindEffect("DoubleDiceEffect"), nullptr);
    EXPECT_NE(f.effects.FindEffect("FreeDirectionEffect"), nullptr);
    f.scheduler.RunFor(1);
    EXPECT_TRUE(f.piece.children().empty());
}

}  // namespace
}  // namespace vb
