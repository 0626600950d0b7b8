/*
 * Record types shared by the JSON tests. Each record names its stored fields once, in a Visit
 * template that hands name and field to whatever visitor it gets, so the visitor decides what is
 * done with them. SampleRecord passes its visitor to BaseRecord first.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/json/EnumRange.h"
#include "platform/json/InstanceRef.h"
#include "platform/json/Range.h"
#include "platform/json/SerializableMap.h"
#include "platform/math/Vector2.h"

namespace vb::test {
enum class Shade { LIGHT, MEDIUM, DARK };
}  // namespace vb::test

template <>
struct vb::EnumRange<vb::test::Shade> {
    // Both ends are allowed, so 2 is DARK and 3 is refused. A new Shade at the end needs a larger
    // max, or its value would be rejected.
    static constexpr int min = 0, max = 2;
};

namespace vb::test {

struct Mood {
    float calm = 1;
    float anger = 1;

    template <class V>
    void Visit(V& v) {
        v("calm", calm);
        v("anger", anger);
    }
    bool operator==(const Mood&) const = default;
};

struct BaseRecord {
    int _id = 0;
    std::string _name;

    template <class V>
    void Visit(V& v) {
        v("_id", _id);
        v("_name", _name);
    }
    bool operator==(const BaseRecord&) const = default;
};

// Every kind of stored field, base fields first.
struct SampleRecord : BaseRecord {
    bool _flag = false;
    float _ratio = 0;
    Shade _shade = Shade::LIGHT;
    int _crystals = 0;
    std::vector<int> _list;
    std::vector<std::string> _names;
    std::vector<bool> _seen;
    InstanceRef _tile;
    Vector2 _pos;
    SerializableMap<Shade, bool> _route;
    SerializableMap<int, Mood> _moods;

    template <class V>
    void Visit(V& v) {
        BaseRecord::Visit(v);
        v("_flag", _flag);
        v("_ratio", _ratio);
        v("_shade", _shade);
        // Both ends count: 9 is accepted, while 10 and -1 are out of range.
        v("_crystals", _crystals, Range{0, 9});
        v("_list", _list);
        v("_names", _names);
        v("_seen", _seen);
        v("_tile", _tile);
        v("_pos", _pos);
        v("_route", _route);
        v("_moods", _moods);
    }
    // The defaulted comparison includes the BaseRecord part, so a change to _id or _name makes two
    // records unequal too.
    bool operator==(const SampleRecord&) const = default;
};

}  // namespace vb::test
