/*
 * Paints dice as flat polygons without a depth buffer, so drawing order alone decides what covers
 * what. Draw sorts the poses by Depth, lays down the shadows and then the dice; DrawDie skips the
 * faces turned from the eye and DrawFace paints the others. A face point passes through ToWorld,
 * ToCanvas and the letterbox to become pixels. Culling and sorting rely on kEye, which must stay
 * in step with the projection in ToCanvas.
 */
#include "frontend/DiceRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "frontend/Letterbox.h"

namespace vb {

namespace {

struct FaceAxes {
    int value;
    float n[3], u[3], v[3];  // normal and the two in-face axes (u x v = n)
};

// The die's faces by its local axes, as the physics reads them.
constexpr std::array<FaceAxes, 6> kFaces{{
    {1, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
    {2, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {3, {1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
    {4, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {5, {0, 0, -1}, {-1, 0, 0}, {0, 1, 0}},
    {6, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
}};

// Pip places on a face's 3x3 grid, by value.
const std::vector<std::array<int, 2>>& Pips(int value) {
    // Indexed by value - 1, so the value must lie in 1 to 6; static storage keeps the returned
    // reference valid.
    static const std::array<std::vector<std::array<int, 2>>, 6> kPips{{
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}, {0, 0}},
        {{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}},
    }};
    return kPips[static_cast<std::size_t>(value - 1)];
}

constexpr float kHalf = 0.5f;
// The outermost pip reaches 0.25 + 0.085 = 0.335 from the face's centre, inside the edge at 0.5.
constexpr float kPipStep = 0.25f;
constexpr float kPipRadius = 0.085f;
constexpr int kPipSegments = 10;
// Unit vector towards the eye, about (0, 0.825, -0.565), so of two points at one height the one
// with the smaller z is nearer.
const float kEye[3] = {0, std::cos(DiceRenderer::kTiltRadians),
                       -std::sin(DiceRenderer::kTiltRadians)};
const float kLight[3] = {-0.3f, 0.88f, -0.37f};
constexpr ui::Color kIvory{0.97f, 0.95f, 0.9f, 1};
constexpr ui::Color kPip{0.15f, 0.15f, 0.19f, 1};
constexpr ui::Color kAce{0.78f, 0.12f, 0.16f, 1};
constexpr ui::Color kEdge{0.25f, 0.24f, 0.22f, 1};
constexpr ui::Color kShadow{0, 0, 0, 0.28f};

float Dot(const float a[3], float x, float y, float z) {
    return a[0] * x + a[1] * y + a[2] * z;
}

}  // namespace

void DiceRenderer::Draw(std::span<const DicePose> dice, const Letterbox& letterbox) {
    std::vector<const DicePose*> order;
    for (const DicePose& pose : dice)
        order.push_back(&pose);
    auto depth = [](const DicePose* p) {
        return Depth({p->position[0], p->position[1], p->position[2]});
    };
    std::sort(order.begin(), order.end(),
              [&](const DicePose* a, const DicePose* b) { return depth(a) < depth(b); });
    // All shadows go down before the first die, or a later die's shadow would darken one already
    // painted.
    for (const DicePose* pose : order)
        DrawShadow(*pose, letterbox);
    for (const DicePose* pose : order)
        DrawDie(*pose, letterbox);
}

void DiceRenderer::DrawShadow(const DicePose& pose, const Letterbox& lb) {
    // A die lying flat has height 0 and a shadow radius of 110 * 0.62 = 68.2 canvas units; five
    // units higher it shrinks to 68.2 / 1.6, about 42.6.
    const float height = std::max(pose.position[1] - kHalf, 0.0f);
    const float r = kScale * 0.62f / (1 + 0.12f * height) * lb.scale();
    const Vector2 c = Project({pose.position[0], 0, pose.position[2]}, lb);
    painter_.FillEllipse(c, {r, r * std::cos(kTiltRadians)}, kShadow);
}

void DiceRenderer::DrawDie(const DicePose& pose, const Letterbox& lb) {
    for (int face = 0; face < 6; ++face) {
        const FaceAxes& f = kFaces[static_cast<std::size_t>(face)];
        const Vec3 n = Rotate(pose, {f.n[0], f.n[1], f.n[2]});
        // An unrotated die scores 0.825 for face 1, 0.565 for face 5 and zero or less for the
        // others, so two faces are painted. The visible faces of a cube don't overlap, so their
        // order is free.
        if (Dot(kEye, n.x, n.y, n.z) > 1e-3f) DrawFace(pose, face, lb);
    }
}

void DiceRenderer::DrawFace(const DicePose& pose, int face, const Letterbox& lb) {
    const FaceAxes& f = kFaces[static_cast<std::size_t>(face)];
    // A point of the face, by its grid coordinates in die units.
    auto at = [&](float a, float b) {
        return Project(ToWorld(pose, {f.n[0] * kHalf + f.u[0] * a + f.v[0] * b,
                                      f.n[1] * kHalf + f.u[1] * a + f.v[1] * b,
                                      f.n[2] * kHalf + f.u[2] * a + f.v[2] * b}),
                       lb);
    };
    const std::array<Vector2, 4> corners{at(-kHalf, -kHalf), at(kHalf, -kHalf), at(kHalf, kHalf),
                                         at(-kHalf, kHalf)};
    const Vec3 n = Rotate(pose, {f.n[0], f.n[1], f.n[2]});
    // The base of 0.62 keeps faces turned from the light readable; one pointing straight up gets
    // 0.62 + 0.38 * 0.88, about 0.954.
    const float light = 0.62f + 0.38f * std::max(Dot(kLight, n.x, n.y, n.z), 0.0f);
    painter_.FillConvex(corners, {kIvory.r * light, kIvory.g * light, kIvory.b * light, 1});
    painter_.Outline(corners, 1.5f * lb.scale(), kEdge);
    const ui::Color pip = f.value == 1 ? kAce : kPip;
    std::array<Vector2, kPipSegments> ring;
    for (const auto& [gu, gv] : Pips(f.value)) {
        for (int i = 0; i < kPipSegments; ++i) {
            const float t = 6.2831853f * static_cast<float>(i) / kPipSegments;
            // Pip outlines go through the same projection as the corners, so they flatten with the
            // face.
            ring[static_cast<std::size_t>(i)] = at(gu * kPipStep + kPipRadius * std::cos(t),
                                                   gv * kPipStep + kPipRadius * std::sin(t));
        }
        painter_.FillConvex(ring, pip);
    }
}

DiceRenderer::Vec3 DiceRenderer::Rotate(const DicePose& pose, Vec3 v) {
    // The quaternion must have unit length, or the die would change size. A quarter turn about y,
    // (0, 0.707, 0, 0.707), takes (1, 0, 0) to (0, 0, -1).
    const float qx = pose.rotation[0], qy = pose.rotation[1], qz = pose.rotation[2],
                qw = pose.rotation[3];
    // v + 2w (q x v) + 2 q x (q x v)
    const Vec3 t{2 * (qy * v.z - qz * v.y), 2 * (qz * v.x - qx * v.z), 2 * (qx * v.y - qy * v.x)};
    return {v.x + qw * t.x + (qy * t.z - qz * t.y), v.y + qw * t.y + (qz * t.x - qx * t.z),
            v.z + qw * t.z + (qx * t.y - qy * t.x)};
}

DiceRenderer::Vec3 DiceRenderer::ToWorld(const DicePose& pose, Vec3 local) {
    const Vec3 r = Rotate(pose, local);
    return {r.x + pose.position[0], r.y + pose.position[1], r.z + pose.position[2]};
}

Vector2 DiceRenderer::Project(Vec3 world, const Letterbox& lb) {
    return lb.ToPixels(ToCanvas(world));
}

Vector2 DiceRenderer::ToCanvas(Vec3 world) {
    const float x = kScale * world.x;
    // No perspective: one unit up moves a point about 62.1 canvas units and one unit along z about
    // 90.8, at whatever distance.
    const float y = kScale * (world.y * std::sin(kTiltRadians) + world.z * std::cos(kTiltRadians));
    return {x, y};
}

Vector2 DiceRenderer::TopOf(const DicePose& pose) {
    return ToCanvas({pose.position[0], pose.position[1] + kHalf, pose.position[2]});
}

float DiceRenderer::Depth(Vec3 world) {
    return Dot(kEye, world.x, world.y, world.z);
}

}  // namespace vb
