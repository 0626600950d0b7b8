#include "frontend/FrameCompositor.h"

#include <cstring>

#include <gtest/gtest.h>

#include "tests/frontend/SoftwareTarget.h"

namespace {

using vb::FrameCompositor;
using Drawn = FrameCompositor::Drawn;

// A part drawn at (x, y); its id is its place in the frame unless given.
Drawn At(int x, int y, int w, int h, std::uint64_t digest = 1, std::uintptr_t id = 0) {
    return {id, {{x, y, w, h}, digest}};
}

std::vector<Drawn> Frame(std::vector<Drawn> parts) {
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (parts[i].id == 0) parts[i].id = i + 1;
    return parts;
}

// Order counts, so the cases below also fix the order in which Dirty lists its places.
bool Equal(const std::vector<SDL_Rect>& a, const std::vector<SDL_Rect>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!SDL_RectEquals(&a[i], &b[i])) return false;
    return true;
}

TEST(FrameCompositor, DirtyPlacesAreTheOldAndNewPlacesOfWhatChanged) {
    const std::vector<Drawn> before =
        Frame({At(0, 0, 100, 100), At(10, 10, 5, 5), At(50, 50, 5, 5)});
    struct Case {
        const char* what;
        std::vector<Drawn> now;
        std::vector<SDL_Rect> dirty;
    };
    const std::vector<Case> cases{
        {"nothing changed", before, {}},
        {"a new look in place", {before[0], At(10, 10, 5, 5, 2), before[2]}, {{10, 10, 5, 5}}},
        {"moved apart", {before[0], At(30, 10, 5, 5), before[2]}, {{10, 10, 5, 5}, {30, 10, 5, 5}}},
        {"moved over itself", {before[0], At(12, 10, 5, 5), before[2]}, {{10, 10, 7, 5}}},
        {"gone", {before[0], before[1]}, {{50, 50, 5, 5}}},
        {"drawn off the screen in part",
         {before[0], before[1], At(190, 50, 20, 5)},
         {{50, 50, 5, 5}, {190, 50, 10, 5}}},
        {"nothing drawn then or now", {before[0], before[1], before[2], At(0, 0, 0, 0)}, {}},
        {"over half the screen", {At(0, 0, 120, 100, 2), before[1], before[2]}, {{0, 0, 200, 100}}},
        // The parts after one that comes or goes are compared with themselves, not their places.
        {"one more in between",
         {before[0], At(150, 0, 5, 5, 1, 9), before[1], before[2]},
         {{150, 0, 5, 5}}},
        {"one in between gone", {before[0], before[2]}, {{10, 10, 5, 5}}},
        // Only one of the two is drawn again, over the other.
        {"two drawn the other way round", {before[0], before[2], before[1]}, {{50, 50, 5, 5}}},
    };
    for (const Case& c : cases) {
        const auto dirty = FrameCompositor::Dirty(before, Frame(c.now), 200, 100);
        EXPECT_TRUE(Equal(dirty, c.dirty)) << c.what << ": " << dirty.size() << " places";
    }
    // Many small changes at once: the whole frame.
    std::vector<Drawn> spots, moved;
    for (int i = 0; i < 10; ++i) {
        spots.push_back(At(i * 20, 90, 2, 2));
        moved.push_back(At(i * 20, 95, 2, 2));
    }
    EXPECT_TRUE(
        Equal(FrameCompositor::Dirty(Frame(spots), Frame(moved), 200, 100), {{0, 0, 200, 100}}));
}

// Two squares on a black ground, composed frame after frame, against the same frame drawn
// whole.
class ComposedFrames : public testing::Test {
  protected:
    std::vector<vb::FramePart> Parts() {
        // Each square's id is its counter's address.
        auto square = [this](vb::Vector2 at, float side, vb::ui::Color colour, int& calls) {
            return vb::FramePart{[this, at, side, colour, &calls] {
                                     ++calls;
                                     target.painter->Fill(
                                         vb::Painter::RectQuad({}, at, {at.x + side, at.y + side}),
                                         colour);
                                 },
                                 {},
                                 reinterpret_cast<std::uintptr_t>(&calls)};
        };
        std::vector<vb::FramePart> parts{square({0, 0}, 64, {0, 0, 0, 1}, groundCalls)};
        if (under) parts.push_back(square({40, 2}, 8, {0, 1, 0, 1}, underCalls));
        parts.push_back(square(a, 20, {1, 0, 0, 1}, aCalls));
        parts.push_back(square(b, 20, {0, 0, 1, 0.5f}, bCalls));
        if (veil > 0) parts.push_back(square({0, 0}, 64, {1, 1, 1, veil}, veilCalls));
        return parts;
    }
    std::vector<Uint32> Pixels() {
        SDL_RenderFlush(target.renderer);
        const auto* p = static_cast<const Uint32*>(target.surface->pixels);
        return {p, p + target.surface->w * target.surface->h};
    }
    std::vector<Uint32> Whole() {
        target.Clear();
        for (const auto& part : Parts())
            part.draw();
        return Pixels();
    }

    static constexpr SDL_Rect kUnder{40, 2, 8, 8};
    vb::test::SoftwareTarget target{64, 48};
    FrameCompositor compositor{*target.painter};
    vb::Vector2 a{4, 4}, b{30, 20};
    float veil = 0;
    bool under = false;
    int groundCalls = 0, aCalls = 0, bCalls = 0, veilCalls = 0, underCalls = 0;
};

TEST_F(ComposedFrames, AFrameDrawsAgainOnlyWhatMovedAndLooksAsIfDrawnWhole) {
    compositor.Compose(Parts());
    const auto first = Pixels();
    EXPECT_EQ(first, Whole());

    // Nothing changed: each part is only run dry, and the frame is the same.
    aCalls = 0;
    compositor.Compose(Parts());
    EXPECT_TRUE(compositor.redrawn().empty());
    EXPECT_EQ(aCalls, 1);
    EXPECT_EQ(Pixels(), first);

    // The translucent square moves: its two places are drawn again, the other square is not.
    b = {36, 24};
    aCalls = 0;
    compositor.Compose(Parts());
    const auto moved = Pixels();
    EXPECT_EQ(aCalls, 1);
    EXPECT_FALSE(compositor.redrawn().empty());
    EXPECT_EQ(moved, Whole());

    // A square comes in under the others, and goes: only its place is drawn again.
    for (const bool shown : {true, false}) {
        under = shown;
        aCalls = bCalls = 0;
        compositor.Compose(Parts());
        ASSERT_EQ(compositor.redrawn().size(), 1u);
        const SDL_Rect place = compositor.redrawn()[0];
        SDL_Rect with{};
        SDL_UnionRect(&place, &kUnder, &with);
        EXPECT_TRUE(SDL_RectEquals(&with, &place) && place.w <= 12 && place.h <= 12);
        EXPECT_EQ(aCalls + bCalls, 2) << "only run dry";
        EXPECT_EQ(Pixels(), Whole());
    }
}

TEST_F(ComposedFrames, AVeilFadingOverTheFrameDrawsOnlyItselfOverWhatLiesBelow) {
    compositor.Compose(Parts());
    // The veil comes and fades: the squares below are kept and not drawn again.
    for (const float alpha : {0.2f, 0.4f, 0.6f}) {
        veil = alpha;
        aCalls = 0;
        compositor.Compose(Parts());
        EXPECT_EQ(compositor.kept(), 3u);
        const int drawn = aCalls;
        EXPECT_EQ(Pixels(), Whole());
        if (alpha > 0.2f) {
            EXPECT_EQ(drawn, 1) << "only run dry";
        }
    }

    // A square moving under the fading veil shows through it as if the frame were drawn whole.
    b = {10, 30};
    veil = 0.5f;
    compositor.Compose(Parts());
    EXPECT_EQ(Pixels(), Whole());

    // The veil gone, the frame is the squares alone again.
    veil = 0;
    compositor.Compose(Parts());
    EXPECT_EQ(Pixels(), Whole());
}

}  // namespace
