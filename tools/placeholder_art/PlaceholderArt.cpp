/*
 * Draws each kind of picture on a fresh ArtCanvas of a fixed size, or for UI sprites one chosen by
 * name, and returns whether the PNG was saved. Parts are painted from back to front, so the order
 * of calls decides what covers what. Colours mostly come from hashing the name, which gives one
 * character the same colour in the head, portrait and chibi. Words found in a name pick the
 * variant of backgrounds, icons and sprites. The methods share nothing but the fonts, so they can
 * run in any order.
 */
#include "tools/placeholder_art/PlaceholderArt.h"

#include <cmath>

#include "tools/placeholder_art/ArtCanvas.h"

namespace vb {

namespace {

const ui::Color kInk{0.17f, 0.13f, 0.11f, 1};
const ui::Color kPaper{1.0f, 0.97f, 0.90f, 1};
const ui::Color kClear{0, 0, 0, 0};
const ui::Color kSkin{0.98f, 0.86f, 0.74f, 1};

// Alpha is left as it is; factors below 1 darken.
ui::Color Shade(ui::Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

// The match is case-sensitive and may fall anywhere in the text, even inside a longer word.
bool Contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

// A face in a circle at (cx, cy) of radius r: hair in the character's colour, eyes, and a
// mouth and brows that make the expression.
void Face(ArtCanvas& art, float cx, float cy, float r, ui::Color hair, int face) {
    // All sizes below are fractions of r, so the same face works at radius 78 and at 190.
    art.Circle(cx, cy, r, kSkin, kInk, r * 0.06f);
    Painter& p = art.painter();
    // Hair: a cap over the top third.
    std::vector<Vector2> cap;
    for (int i = 0; i <= 24; ++i) {
        // The angle runs from pi to two pi, where the sine is negative, so the points arch upwards
        // on a y-down canvas. At i = 12 the top lies 1.10 r above the centre. The cap is 1.04 r
        // wide on each side to cover the edge of the head.
        const double a = 3.14159265 + i * 3.14159265 / 24;
        cap.push_back({cx + r * 1.04f * static_cast<float>(std::cos(a)),
                       cy - r * 0.15f + r * 0.95f * static_cast<float>(std::sin(a))});
    }
    p.FillConvex(cap, hair);
    p.Outline(cap, r * 0.05f, kInk);
    const float ey = cy + r * 0.12f, ex = r * 0.36f, er = r * 0.09f;
    // Face 1 narrows the eyes: at r = 100 they are 4.5 high from the centre instead of 10.8.
    p.FillEllipse({cx - ex, ey}, {er, er * (face == 1 ? 0.5f : 1.2f)}, kInk);
    p.FillEllipse({cx + ex, ey}, {er, er * (face == 1 ? 0.5f : 1.2f)}, kInk);
    const float my = cy + r * 0.5f, w = r * 0.3f, line = r * 0.06f;
    // The remainder keeps larger values drawable: 4 is calm again.
    switch (face % 4) {
        case 0:  // calm: a small smile
            p.Line({cx - w, my - r * 0.04f}, {cx, my + r * 0.06f}, line, kInk);
            p.Line({cx, my + r * 0.06f}, {cx + w, my - r * 0.04f}, line, kInk);
            break;
        case 1:  // glad: open mouth
            p.FillEllipse({cx, my}, {w * 0.8f, r * 0.16f}, {0.72f, 0.18f, 0.2f, 1});
            break;
        case 2:  // cross: slanted brows, flat mouth
            // The outer ends sit higher than the inner ones, 0.26 r against 0.16 r above the eyes,
            // so both brows slope down towards the nose.
            p.Line({cx - ex - er * 2, ey - r * 0.26f}, {cx - ex + er * 2, ey - r * 0.16f}, line,
                   kInk);
            p.Line({cx + ex + er * 2, ey - r * 0.26f}, {cx + ex - er * 2, ey - r * 0.16f}, line,
                   kInk);
            p.Line({cx - w, my}, {cx + w, my}, line, kInk);
            break;
        default:  // downcast: a frown
            p.Line({cx - w, my + r * 0.06f}, {cx, my - r * 0.04f}, line, kInk);
            p.Line({cx, my - r * 0.04f}, {cx + w, my + r * 0.06f}, line, kInk);
            break;
    }
}

// The band takes its width from the canvas and its text size from its own height: on a 256 wide
// head with h 56 the text is 33 pixels and wraps at 215, inside the band's 225.
void NameBand(ArtCanvas& art, const std::string& name, float y, float h) {
    const float w = static_cast<float>(art.width());
    art.RoundedRect(w * 0.06f, y, w * 0.88f, h, h * 0.3f, kPaper, kInk, h * 0.06f);
    art.Text(name, w / 2, y + h / 2, static_cast<int>(h * 0.6f), kInk, w * 0.84f);
}

}  // namespace

bool PlaceholderArt::Head(const std::string& file, const std::string& name) const {
    ArtCanvas art(256, 256, fonts_);
    art.Clear(kClear);
    // Radius 122 leaves 6 pixels to each side, room for the outline.
    art.Circle(128, 128, 122, ArtCanvas::ColourOf(name), kInk, 6);
    // Hair uses the disc's colour at 0.6 so that it stands out from the disc behind it. The chin
    // ends at 108 + 78 = 186, just where the name band starts.
    Face(art, 128, 108, 78, Shade(ArtCanvas::ColourOf(name), 0.6f), 0);
    NameBand(art, name, 186, 56);
    return art.SavePng(file);
}

bool PlaceholderArt::Portrait(const std::string& file, const std::string& name, int face) const {
    ArtCanvas art(600, 900, fonts_);
    art.Clear(kClear);
    const ui::Color colour = ArtCanvas::ColourOf(name);
    // Shoulders and body, then the head over them.
    const Vector2 body[4] = {{150, 560}, {450, 560}, {560, 900}, {40, 900}};
    art.painter().FillConvex(body, colour);
    art.painter().Outline(body, 8, kInk);
    // The neck spans y 470 to 580. It overlaps the body, which starts at 560, and the face drawn
    // next hides its top, as the chin reaches 520.
    art.RoundedRect(255, 470, 90, 110, 20, kSkin, kInk, 6);
    Face(art, 300, 330, 190, Shade(colour, 0.6f), face);
    NameBand(art, name, 770, 96);
    return art.SavePng(file);
}

bool PlaceholderArt::Chibi(const std::string& file, const std::string& name) const {
    ArtCanvas art(256, 320, fonts_);
    art.Clear(kClear);
    const ui::Color colour = ArtCanvas::ColourOf(name);
    art.RoundedRect(78, 170, 100, 110, 30, colour, kInk, 6);
    // The head is 172 wide over a body of 100, and is drawn second so that it covers the body's
    // top. The expression is fixed to glad.
    Face(art, 128, 118, 86, Shade(colour, 0.6f), 1);
    NameBand(art, name, 262, 52);
    return art.SavePng(file);
}

bool PlaceholderArt::Background(const std::string& file, const std::string& picture,
                                const std::string& title) const {
    ArtCanvas art(1920, 1080, fonts_);
    const bool night = Contains(picture, "night") || Contains(picture, "prison");
    const bool dusk = Contains(picture, "dusk") || Contains(picture, "dawn");
    // Night is tested before dusk, so a key holding words of both gets the night sky. "bg_prison"
    // counts as night and "bg_valley_dawn" as dusk.
    ui::Color sky = night  ? ui::Color{0.12f, 0.15f, 0.32f, 1}
                    : dusk ? ui::Color{0.96f, 0.66f, 0.48f, 1}
                           : ui::Color{0.62f, 0.82f, 0.95f, 1};
    art.Clear(sky);
    const ui::Color ground = Shade(ArtCanvas::ColourOf(picture), night ? 0.45f : 0.8f);
    Painter& p = art.painter();
    p.Fill({Vector2{0, 760}, Vector2{1920, 760}, Vector2{1920, 1080}, Vector2{0, 1080}}, ground);
    // A row of simple houses, their sizes taken from the picture's name.
    std::uint32_t h = 2166136261u;
    for (unsigned char c : picture)
        h = (h ^ c) * 16777619u;
    for (int i = 0; i < 6; ++i) {
        // A generator step with unsigned wraparound: the same key gives the same street on each
        // run.
        h = h * 1103515245u + 12345u;
        // Houses are 310 apart and shifted by 0 to 59. With walls 220 wide they never meet, and
        // the last one ends at 1909 at most, inside the 1920.
        const float x = 80.0f + static_cast<float>(i) * 310 + static_cast<float>(h % 60);
        // Higher bits are used here, so the height does not simply follow the shift. It ranges
        // from 180 to 399, which keeps the 110 high door inside the wall and the roof tip at y 241
        // or lower, below the title plate.
        const float height = 180.0f + static_cast<float>((h >> 8) % 220);
        // The index is added to the key so that each house gets a colour of its own.
        const ui::Color wall =
            Shade(ArtCanvas::ColourOf(picture + std::to_string(i)), night ? 0.5f : 1);
        art.RoundedRect(x, 760 - height, 220, height, 6, wall, kInk, 5);
        const Vector2 roof[3] = {
            {x - 20, 760 - height}, {x + 240, 760 - height}, {x + 110, 640 - height}};
        p.FillConvex(roof, Shade(wall, 0.6f));
        p.Outline(roof, 5, kInk);
        art.RoundedRect(x + 80, 760 - 110, 60, 110, 4, Shade(wall, 0.5f), kInk, 4);
    }
    // An edge width of 0 skips the outline, so the edge colour is not used.
    if (night) art.Circle(1650, 170, 70, {0.98f, 0.95f, 0.8f, 1}, kClear, 0);
    art.RoundedRect(40, 40, 560, 110, 24, {1, 1, 1, 0.82f}, kInk, 5);
    art.Text(title, 320, 95, 60, kInk, 520);
    return art.SavePng(file);
}

bool PlaceholderArt::AbilityIcon(const std::string& file, const std::string& name) const {
    ArtCanvas art(256, 256, fonts_);
    art.Clear(kClear);
    const ui::Color colour = ArtCanvas::ColourOf(name);
    art.RoundedRect(8, 8, 240, 240, 40, colour, kInk, 8);
    Painter& p = art.painter();
    // Dice is tested first and wins over Shield when a name holds both.
    if (Contains(name, "Dice")) {
        art.RoundedRect(40, 60, 100, 100, 16, kPaper, kInk, 6);
        // The second die overlaps the first between x 116 and 140 and, drawn later, appears in
        // front.
        art.RoundedRect(116, 96, 100, 100, 16, kPaper, kInk, 6);
        // Two pips go on the left die and three on the right, after both dice so that neither
        // covers them.
        for (auto [x, y] :
             {std::pair{68.0f, 88.0f}, std::pair{112.0f, 132.0f}, std::pair{146.0f, 126.0f},
              std::pair{188.0f, 168.0f}, std::pair{166.0f, 146.0f}})
            p.FillEllipse({x, y}, {10, 10}, kInk);
    } else if (Contains(name, "Shield")) {
        const Vector2 shield[6] = {{128, 36},  {212, 66}, {200, 150},
                                   {128, 220}, {56, 150}, {44, 66}};
        p.FillConvex(shield, kPaper);
        p.Outline(shield, 8, kInk);
    } else {
        for (int i = 0; i < 4; ++i) {
            const float a = static_cast<float>(i) * 1.5707963f;
            const float c = std::cos(a), s = std::sin(a);
            // The direction (c, s) is turned by quarter turns and (-s, c) is its sideways partner.
            // For i = 0 the tip is (220, 128) and the base runs from (178, 158) to (178, 98).
            const Vector2 tip{128 + 92 * c, 128 + 92 * s};
            const Vector2 arrow[3] = {tip,
                                      {128 + 50 * c - 30 * s, 128 + 50 * s + 30 * c},
                                      {128 + 50 * c + 30 * s, 128 + 50 * s - 30 * c}};
            p.FillConvex(arrow, kPaper);
            p.Outline(arrow, 5, kInk);
        }
        art.Circle(128, 128, 30, kPaper, kInk, 5);
    }
    return art.SavePng(file);
}

bool PlaceholderArt::UiSprite(const std::string& file, const std::string& name) const {
    const bool button = Contains(name, "Btn") || Contains(name, "Button") ||
                        Contains(name, "Skip") || Contains(name, "End");
    const bool panel = Contains(name, "BG") || Contains(name, "Panel") || Contains(name, "Box") ||
                       Contains(name, "Dialog") || Contains(name, "Plate");
    const bool arrow = Contains(name, "Arrow");
    // Panel wins over button when a name matches both. An arrow has no size of its own: with "Btn"
    // in its name it is drawn on 320 x 120, otherwise on 160 x 160 unless it is a panel.
    const int w = panel ? 900 : button ? 320 : 160, h = panel ? 520 : button ? 120 : 160;
    ArtCanvas art(w, h, fonts_);
    art.Clear(kClear);
    const ui::Color colour = ArtCanvas::ColourOf(name);
    const auto fw = static_cast<float>(w), fh = static_cast<float>(h);
    if (arrow) {
        const Vector2 shape[3] = {{fw / 2, 10}, {fw - 14, fh - 20}, {14, fh - 20}};
        art.painter().FillConvex(shape, colour);
        art.painter().Outline(shape, 8, kInk);
        return art.SavePng(file);
    }
    if (panel) {
        art.RoundedRect(6, 6, fw - 12, fh - 12, 36, kPaper, kInk, 8);
        // The fill has alpha 0, so this adds just an inner frame and the paper stays visible.
        art.RoundedRect(26, 26, fw - 52, fh - 52, 24, {0, 0, 0, 0}, Shade(colour, 0.8f), 6);
    } else {
        // For a button the radius is 120 / 2 - 6 = 54, half of the rect's height of 108, which
        // makes the ends fully round.
        art.RoundedRect(6, 6, fw - 12, fh - 12, button ? fh / 2 - 6 : 28, colour, kInk, 7);
    }
    return art.SavePng(file);
}

bool PlaceholderArt::Badge(const std::string& file, const std::string& text,
                           ui::Color colour) const {
    // The colour is given by the caller instead of being hashed, so it can carry a meaning such as
    // won or lost.
    ArtCanvas art(96, 96, fonts_);
    art.Clear(kClear);
    art.Circle(48, 48, 42, colour, kInk, 5);
    art.Text(text, 48, 48, 52, kInk, 90);
    return art.SavePng(file);
}

}  // namespace vb
