/*
 * Animates board effects purely from their age, so nothing but the moment of first drawing is
 * stored. A frame must run BeginFrame, then Draw for each effect, then EndFrame: the first clears
 * the drawn marks, Draw sets them through Age, and the last forgets entries left unmarked. Draw
 * picks the shape by the effect's name. Bursts run on a fraction of their duration and end, while
 * the marks round a piece loop on the raw age.
 */
#include "frontend/EffectRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "frontend/Letterbox.h"
#include "game/stage/BoardObject.h"
#include "game/stage/PlayerEffectManager.h"
#include "game/stage/StageEffectManager.h"

namespace vb {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr ui::Color kGold{1, 0.82f, 0.2f, 1};
constexpr ui::Color kGrabRed{0.92f, 0.3f, 0.22f, 1};
constexpr ui::Color kFlag{0.98f, 0.98f, 0.95f, 1};
constexpr ui::Color kShieldBlue{0.45f, 0.75f, 1, 1};
constexpr ui::Color kIvory{0.97f, 0.95f, 0.9f, 1};
constexpr ui::Color kInk{0.15f, 0.15f, 0.19f, 1};

ui::Color Faded(ui::Color c, double alpha) {
    // The clamp lets callers pass values past the ends: 1.2 counts as 1, which holds a colour at
    // full strength for a while before it fades.
    c.a *= static_cast<float>(std::clamp(alpha, 0.0, 1.0));
    return c;
}

Vector2 Around(Vector2 c, float r, float angle, float squash = 1) {
    return {c.x + r * std::cos(angle), c.y + r * std::sin(angle) * squash};
}

}  // namespace

void EffectRenderer::BeginFrame(double time) {
    time_ = time;
    for (auto& [key, seen] : seen_)
        seen.drawn = false;
}

void EffectRenderer::EndFrame() {
    std::erase_if(seen_, [](const auto& item) { return !item.second.drawn; });
}

double EffectRenderer::Age(const BoardObject& fx) {
    // An entry already there keeps its birth time. The id is part of the key so that a new object
    // at a reused address starts again from age 0.
    auto [it, added] = seen_.try_emplace(Key{&fx, fx.id()}, Seen{time_, true});
    it->second.drawn = true;
    return time_ - it->second.born;
}

void EffectRenderer::Draw(const BoardObject& fx, Vector2 centre, float side, const Letterbox& lb) {
    const double age = Age(fx);
    const std::string& name = fx.name();
    const double t = age / StageEffectManager::ParticleDuration(name);
    if (name == StageEffectManager::kOccupy) Burst(centre, side, t, kFlag, true, lb);
    if (name == StageEffectManager::kUpgrade) Burst(centre, side, t, kGold, true, lb);
    if (name == StageEffectManager::kGrab) Burst(centre, side, t, kGrabRed, false, lb);
    if (name == StageEffectManager::kPassBy) Burst(centre, side * 1.2f, t, kGold, false, lb);
    if (name == PlayerEffectManager::kShield) Ring(centre, side, age, lb);
    if (name == PlayerEffectManager::kDoubleDice) TwinDice(centre, side, age, lb);
    if (name == PlayerEffectManager::kFreeDirection) Arrows(centre, side, age, lb);
}

// A ring opening over the square and sparks that rise from it (or fly out, for a grab).
void EffectRenderer::Burst(Vector2 c, float s, double t, ui::Color colour, bool rising,
                           const Letterbox& lb) {
    // A finished burst paints nothing, but its entry lives on while the object is still drawn, so
    // it doesn't start over.
    if (t >= 1) return;
    const float k = lb.scale();
    // The square root opens the ring fast and then slows it: at t = 0.25 grow is already 0.5 and
    // the radius 0.55 of the side, on its way from 0.3 to 0.8.
    const float grow = static_cast<float>(std::sqrt(t));
    std::array<Vector2, 32> ring;
    for (std::size_t i = 0; i < ring.size(); ++i)
        ring[i] = lb.ToPixels(Around(c, s * (0.3f + 0.5f * grow),
                                     kTwoPi * static_cast<float>(i) / ring.size(), 0.72f));
    painter_.Outline(ring, s * 0.05f * k * (1 - grow) + 1, Faded(colour, 1 - t));
    constexpr int kSparks = 10;
    for (int i = 0; i < kSparks; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / kSparks;
        const float travel = s * 0.6f * static_cast<float>(t);
        Vector2 p = Around(c, s * 0.25f + (rising ? 0 : travel), a, 0.72f);
        // The remainder of i by 3 gives three speeds, 0.8, 1.2 and 1.6, so the sparks don't climb
        // as one flat ring.
        if (rising) p.y += travel * (0.8f + 0.4f * static_cast<float>(i % 3));
        const float r = s * 0.05f * k;
        // Points are scaled by ToPixels, but radii and line widths are in pixels and need the
        // factor k.
        painter_.FillEllipse(lb.ToPixels(p), {r, r}, Faded(colour, 1.2 - t), 8);
    }
}

// The shield: a ring of light round the piece, breathing.
void EffectRenderer::Ring(Vector2 c, float s, double age, const Letterbox& lb) {
    const float k = lb.scale();
    // Swings between 0 and 1 about every 2.1 seconds, taking the line from 0.04 to 0.06 of the
    // side and the alpha from 0.5 to 0.9.
    const float breathe = 0.5f + 0.5f * static_cast<float>(std::sin(age * 3));
    std::array<Vector2, 40> ring;
    for (std::size_t i = 0; i < ring.size(); ++i)
        ring[i] = lb.ToPixels(
            Around({c.x, c.y + s * 0.3f}, s * 0.42f, kTwoPi * static_cast<float>(i) / ring.size()));
    painter_.Outline(ring, s * (0.04f + 0.02f * breathe) * k,
                     Faded(kShieldBlue, 0.5 + 0.4 * breathe));
}

// Double dice: two small dice circling the piece.
void EffectRenderer::TwinDice(Vector2 c, float s, double age, const Letterbox& lb) {
    const float k = lb.scale(), half = s * 0.09f;
    for (int i = 0; i < 2; ++i) {
        // Half a turn apart, the dice stay opposite each other; a round takes 2 pi / 2.5, about
        // 2.5 seconds.
        const float a = static_cast<float>(age * 2.5) + std::numbers::pi_v<float> * i;
        const Vector2 d = Around({c.x, c.y + s * 0.35f}, s * 0.45f, a, 0.5f);
        const Quad q{lb.ToPixels({d.x - half, d.y + half}), lb.ToPixels({d.x + half, d.y + half}),
                     lb.ToPixels({d.x + half, d.y - half}), lb.ToPixels({d.x - half, d.y - half})};
        painter_.Fill(q, kIvory);
        painter_.Outline(q, std::max(1.0f, s * 0.015f * k), kInk);
        painter_.FillEllipse(lb.ToPixels(d), {half * 0.3f * k, half * 0.3f * k}, kInk, 8);
    }
}

// Free direction: four arrows round the piece, pointing every way.
void EffectRenderer::Arrows(Vector2 c, float s, double age, const Letterbox& lb) {
    // The arrows pulse in and out between 0.37 and 0.47 of the side, keeping their directions.
    const float out = s * (0.42f + 0.05f * static_cast<float>(std::sin(age * 5)));
    for (int i = 0; i < 4; ++i) {
        const float a = kTwoPi * static_cast<float>(i) / 4;
        const Vector2 base{c.x, c.y + s * 0.3f};
        const std::array<Vector2, 3> arrow{
            lb.ToPixels(Around(base, out + s * 0.14f, a)),
            lb.ToPixels(Around(base, out, a + 0.28f)),
            lb.ToPixels(Around(base, out, a - 0.28f)),
        };
        painter_.FillConvex(arrow, Faded(kGold, 0.9));
    }
}

}  // namespace vb
