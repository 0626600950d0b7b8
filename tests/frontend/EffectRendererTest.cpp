#include "frontend/EffectRenderer.h"

#include <gtest/gtest.h>

#include "game/stage/BoardObject.h"
#include "tests/frontend/SoftwareTarget.h"

namespace {

using vb::test::SoftwareTarget;

int Lit(SoftwareTarget& target) {
    SDL_RenderFlush(target.renderer);
    int lit = 0;
    const auto* pixels = static_cast<const Uint32*>(target.surface->pixels);
    for (int i = 0; i < target.surface->w * target.surface->h; ++i)
        lit += (pixels[i] & 0xFFFFFF) != 0;
    return lit;
}

TEST(EffectRenderer, ASquaresBurstEndsWithItsParticlesWhileAShieldHoldsItsRing) {
    SoftwareTarget target(400, 400);
    vb::EffectRenderer effects(*target.painter);
    vb::BoardObject root("root");
    vb::BoardObject& occupy = root.AddChild("OccupyTileEffect");
    vb::BoardObject& shield = root.AddChild("ShieldEffect");
    auto frame = [&](double time, vb::BoardObject& fx) {
        target.Clear();
        effects.BeginFrame(time);
        effects.Draw(fx, {0, 0}, 100, target.letterbox);
        effects.EndFrame();
        return Lit(target);
    };
    EXPECT_GT(frame(10, occupy), 0);
    EXPECT_GT(frame(11, occupy), 0);
    // 1.5 s after it was first drawn, the burst is over.
    EXPECT_EQ(frame(11.6, occupy), 0);
    EXPECT_GT(frame(20, shield), 0);
    EXPECT_GT(frame(40, shield), 0);
    // Not drawn for a frame, the burst is forgotten: a new one plays from its start.
    EXPECT_GT(frame(41, occupy), 0);
}

}  // namespace
