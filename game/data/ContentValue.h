#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "game/data/ContentFile.h"
#include "platform/json/Range.h"
#include "platform/math/Vector2.h"

namespace vb {

// Marks a string that must not be empty (a file or story name).
struct NonEmpty {};
// Marks a path inside the game's resources: not empty, relative, never climbing out with "..".
struct ResourcePath {};
// Marks a pair of bounds whose x must not be above its y.
struct Ordered {};

// One value inside a content file, with its JSON pointer. Every Read reports a value of the
// wrong type or outside its bounds to the file and leaves `out` unchanged.
class ContentValue {
  public:
    ContentValue(ContentFile& file, const nlohmann::json& json, std::string path)
        : file_(&file), json_(&json), path_(std::move(path)) {}

    const nlohmann::json& Json() const { return *json_; }
    const std::string& Path() const { return path_; }
    ContentFile& File() const { return *file_; }
    void Error(std::string problem) const { file_->Error(path_, std::move(problem)); }

    bool Read(std::int32_t& out) const;
    bool Read(float& out) const;
    bool Read(bool& out) const;
    bool Read(std::string& out) const;
    bool Read(std::string& out, NonEmpty) const;
    bool Read(std::string& out, ResourcePath) const;
    bool Read(Vector2& out) const;  // {"x": .., "y": ..}
    bool Read(Vector2& out, Ordered) const;

    template <class T>
    bool Read(T& out, Range<T> range) const {
        T value{};
        if (!Read(value)) return false;
        if (value < range.min || value > range.max) {
            Error(RangeProblem(value, range));
            return false;
        }
        out = value;
        return true;
    }

    // An array of exactly N values.
    template <class T, std::size_t N, class... Bounds>
    bool Read(std::array<T, N>& out, const Bounds&... bounds) const {
        auto elements = Elements(N);
        if (!elements) return false;
        std::array<T, N> values = out;
        bool ok = true;
        for (std::size_t i = 0; i < N; ++i)
            ok = (*elements)[i].Read(values[i], bounds...) && ok;
        if (ok) out = values;
        return ok;
    }

    template <class T, class... Bounds>
    bool Read(std::vector<T>& out, const Bounds&... bounds) const {
        auto elements = Elements();
        if (!elements) return false;
        std::vector<T> values(elements->size());
        bool ok = true;
        for (std::size_t i = 0; i < values.size(); ++i) {
            ok = (*elements)[i].Read(values[i], bounds...) && ok;
        }
        if (ok) out = std::move(values);
        return ok;
    }

    // A string naming one of the values; names are indexed by value, empty ones never match.
    template <class E, std::size_t N>
    bool ReadEnum(E& out, const std::array<std::string_view, N>& names) const {
        std::string text;
        if (!Read(text)) return false;
        for (std::size_t i = 0; i < N; ++i) {
            if (!names[i].empty() && names[i] == text) {
                out = static_cast<E>(i);
                return true;
            }
        }
        Error(UnknownNameProblem(text, std::vector<std::string_view>(names.begin(), names.end())));
        return false;
    }

    // The elements of an array, optionally of an exact count; none (reported) otherwise.
    std::optional<std::vector<ContentValue>> Elements(
        std::optional<std::size_t> count = std::nullopt) const;

  private:
    template <class T>
    static std::string RangeProblem(T value, Range<T> range) {
        if (range.max == std::numeric_limits<T>::max()) {
            return fmt::format("must be at least {}, not {}", range.min, value);
        }
        return fmt::format("must be between {} and {}, not {}", range.min, range.max, value);
    }
    static std::string UnknownNameProblem(const std::string& text,
                                          const std::vector<std::string_view>& names);

    ContentFile* file_;
    const nlohmann::json* json_;
    std::string path_;
};

}  // namespace vb
