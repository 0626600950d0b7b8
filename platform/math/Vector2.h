#pragma once

namespace vb {

// A pair of floats, stored as {"x":..,"y":..}.
struct Vector2 {
    float x = 0;
    float y = 0;

    template <class V>
    void Visit(V& v) {
        v("x", x);
        v("y", y);
    }

    bool operator==(const Vector2&) const = default;
};

}  // namespace vb
