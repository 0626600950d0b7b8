#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

namespace vb {

// One value crossing between a script and the game: nil, boolean, number or string.
using ScriptValue = std::variant<std::monostate, bool, double, std::string>;

// What a host function answers: a value (nil for none), or an error raised in the script.
struct HostReply {
    ScriptValue value;
    std::string error;
};

// Turns a script's arguments into the parameters of a typed host function and its result
// back into a script value. Parameters may be bool, arithmetic types and std::string.
class ScriptArgs {
  public:
    template <class R, class... A>
    static HostReply Call(const std::string& name, const std::function<R(A...)>& fn,
                          const std::vector<ScriptValue>& args) {
        return CallWith(name, fn, args, std::index_sequence_for<A...>{});
    }

    static const char* TypeName(const std::vector<ScriptValue>& args, size_t i) {
        if (i >= args.size()) return "no value";
        constexpr const char* names[] = {"nil", "boolean", "number", "string"};
        return names[args[i].index()];
    }

  private:
    template <class R, class... A, size_t... I>
    static HostReply CallWith(const std::string& name, const std::function<R(A...)>& fn,
                              const std::vector<ScriptValue>& args, std::index_sequence<I...>) {
        std::tuple<std::decay_t<A>...> values;
        std::string error;
        if (!(Get(name, args, I, std::get<I>(values), error) && ...)) return {{}, error};
        if constexpr (std::is_void_v<R>) {
            std::apply(fn, values);
            return {};
        } else {
            return {ToValue(std::apply(fn, values)), {}};
        }
    }

    static std::string BadArgument(const std::string& name, const std::vector<ScriptValue>& args,
                                   size_t i, std::string_view wanted) {
        return fmt::format("bad argument #{} to '{}' ({} expected, got {})", i + 1, name, wanted,
                           TypeName(args, i));
    }

    template <class T>
    static bool Get(const std::string& name, const std::vector<ScriptValue>& args, size_t i, T& out,
                    std::string& error) {
        static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>,
                      "script parameters are bool, numbers or std::string");
        using Held = std::conditional_t<std::is_same_v<T, bool>, bool,
                                        std::conditional_t<std::is_arithmetic_v<T>, double, T>>;
        const Held* held = i < args.size() ? std::get_if<Held>(&args[i]) : nullptr;
        if (!held) {
            constexpr const char* wanted = std::is_same_v<Held, bool>     ? "boolean"
                                           : std::is_same_v<Held, double> ? "number"
                                                                          : "string";
            error = BadArgument(name, args, i, wanted);
            return false;
        }
        if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
            if (!FitsInteger<T>(*held)) {
                error = BadArgument(name, args, i, "integer");
                return false;
            }
        }
        out = static_cast<T>(*held);
        return true;
    }

    template <class T>
    static bool FitsInteger(double d) {
        // Both bounds are exact doubles; the upper one is the first value past the range.
        constexpr double lo = static_cast<double>(std::numeric_limits<T>::min());
        constexpr double hi =
            std::is_signed_v<T> ? -lo : static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
        return std::floor(d) == d && d >= lo && d < hi;
    }

    template <class T>
    static ScriptValue ToValue(T value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<double>(value);
        } else {
            return std::string(std::move(value));
        }
    }
};

}  // namespace vb
