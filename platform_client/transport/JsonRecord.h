#pragma once
#include "platform_client/transport/DateTime.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// JSON value with the key order of the text it came from (maps keep the backend's order).
using OrderedJson = nlohmann::ordered_json;
// A JSON object read into a map, in the backend's order.
template <class V>
using TextMap = nlohmann::ordered_map<std::string, V>;
// A field typed "any": the raw JSON value (null when the key was missing).
using JsonAny = OrderedJson;

// How a record is filled from JSON.
//  Mapping: a key fills the field whose name equals it ignoring case; maps and raw fields are filled.
//  Exact:   a key fills the field whose name equals it exactly; map and raw fields are never filled.
// Both: unknown keys are ignored, a missing key or a JSON null leaves the field at its default,
// a value of the wrong type rejects the whole text with a JsonReadError.
enum class JsonMode { Mapping, Exact };

class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The deepest nesting of arrays and objects an answer may have; deeper text is refused before it is
// read into any value, so no reader or copy recurses further than this.
inline constexpr std::size_t kMaxJsonDepth = 256;

// One field list per record: TOVANA_RECORD(Type, field1, field2, ...) inside the record declares it.
// The field's name is its JSON key; readers, the body writer and the legacy table all walk this list.
#define TOVANA_PARENS_ ()
#define TOVANA_EXPAND_(...) TOVANA_EXPAND4_(TOVANA_EXPAND4_(TOVANA_EXPAND4_(TOVANA_EXPAND4_(__VA_ARGS__))))
#define TOVANA_EXPAND4_(...) TOVANA_EXPAND3_(TOVANA_EXPAND3_(TOVANA_EXPAND3_(TOVANA_EXPAND3_(__VA_ARGS__))))
#define TOVANA_EXPAND3_(...) TOVANA_EXPAND2_(TOVANA_EXPAND2_(TOVANA_EXPAND2_(TOVANA_EXPAND2_(__VA_ARGS__))))
#define TOVANA_EXPAND2_(...) __VA_ARGS__
#define TOVANA_FOR_EACH_(macro, T, ...) __VA_OPT__(TOVANA_EXPAND_(TOVANA_FOR_EACH_HELPER_(macro, T, __VA_ARGS__)))
#define TOVANA_FOR_EACH_HELPER_(macro, T, a1, ...) \
    macro(T, a1) __VA_OPT__(TOVANA_FOR_EACH_AGAIN_ TOVANA_PARENS_(macro, T, __VA_ARGS__))
#define TOVANA_FOR_EACH_AGAIN_() TOVANA_FOR_EACH_HELPER_
#define TOVANA_RECORD_FIELD_(T, f) visitor_(#f, &T::f);
#define TOVANA_RECORD(T, ...)                                     \
    using IsJsonRecord = T;                                       \
    template <class Visitor_>                                     \
    static void Fields(Visitor_& visitor_) {                      \
        (void)visitor_;                                           \
        TOVANA_FOR_EACH_(TOVANA_RECORD_FIELD_, T, __VA_ARGS__)    \
    }

template <class T>
concept JsonRecordType = requires { typename T::IsJsonRecord; } && std::is_same_v<typename T::IsJsonRecord, T>;

namespace json_detail {
template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class E> struct IsOptional<std::optional<E>> : std::true_type {};
template <class T> struct IsTextMap : std::false_type {};
template <class E> struct IsTextMap<TextMap<E>> : std::true_type {};

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// The value under `name`: exact key in Exact mode; in Mapping mode the last key that equals it ignoring case.
const OrderedJson* FindKey(const OrderedJson& object, std::string_view name, JsonMode mode);
[[noreturn]] void Fail(const std::string& path, const char* expected, const OrderedJson& got);
// The value of `text` in its own key order. Objects are read in time proportional to their size (no
// search per key; a repeated key keeps its first place and its last value, as the library does).
// Throws JsonReadError for text that is not JSON or nests deeper than kMaxJsonDepth (naming the field).
OrderedJson ParseText(std::string_view text);
// As ParseText, into the library's plain (sorted) value.
nlohmann::json ParsePlainText(std::string_view text);
// A float as the shortest text of at most 7 significant digits: 0.1f -> 0.1, 3.0f -> 3.
OrderedJson ShortFloat(float value);

template <class X>
void Read(const OrderedJson& j, X& out, JsonMode mode, const std::string& path);

template <class R>
struct FieldReader {
    R& record;
    const OrderedJson& object;
    JsonMode mode;
    const std::string& path;
    template <class C, class M>
    void operator()(const char* name, M C::*member) {
        if (const OrderedJson* v = FindKey(object, name, mode)) {
            Read(*v, record.*member, mode, path.empty() ? std::string(name) : path + "." + name);
        }
    }
};

template <class X>
void Read(const OrderedJson& j, X& out, JsonMode mode, const std::string& path) {
    if constexpr (std::is_same_v<X, OrderedJson>) {
        if (mode == JsonMode::Mapping) out = j;  // raw field: only the mapping reader fills it
        return;
    } else if constexpr (IsTextMap<X>::value) {
        if (mode == JsonMode::Exact || j.is_null()) return;
        if (!j.is_object()) Fail(path, "an object", j);
        // The keys of a JSON value are distinct already: append without the map's search per key.
        X result;
        auto& entries = static_cast<typename X::Container&>(result);
        entries.reserve(j.size());
        for (auto it = j.begin(); it != j.end(); ++it) {
            typename X::mapped_type value{};
            Read(it.value(), value, mode, path + "." + it.key());
            entries.emplace_back(it.key(), std::move(value));
        }
        out = std::move(result);
    } else {
        if (j.is_null()) return;  // JSON null reads as "absent": the default stays
        if constexpr (std::is_same_v<X, bool>) {
            if (!j.is_boolean()) Fail(path, "a boolean", j);
            out = j.get<bool>();
        } else if constexpr (std::is_enum_v<X>) {
            std::underlying_type_t<X> raw{};
            Read(j, raw, mode, path);
            out = static_cast<X>(raw);
        } else if constexpr (std::is_integral_v<X>) {
            using Lim = std::numeric_limits<X>;
            if (j.is_number_unsigned()) {
                auto v = j.get<std::uint64_t>();
                if (v > static_cast<std::uint64_t>(Lim::max())) Fail(path, "a number in range", j);
                out = static_cast<X>(v);
            } else if (j.is_number_integer()) {
                auto v = j.get<std::int64_t>();
                if (v < static_cast<std::int64_t>(Lim::min()) ||
                    (v > 0 && static_cast<std::uint64_t>(v) > static_cast<std::uint64_t>(Lim::max())))
                    Fail(path, "a number in range", j);
                out = static_cast<X>(v);
            } else if (j.is_number_float()) {
                double d = j.get<double>();
                // Range before any conversion: turning an out-of-range double into an integer is undefined.
                // The upper bound is 2^digits, exact in a double, unlike Lim::max() for 64-bit types.
                const double upper = 2.0 * static_cast<double>(Lim::max() / 2 + 1);
                if (!(d >= static_cast<double>(Lim::min()) && d < upper) || d != std::trunc(d))
                    Fail(path, "a whole number", j);
                out = static_cast<X>(d);
            } else {
                Fail(path, "a number", j);
            }
        } else if constexpr (std::is_floating_point_v<X>) {
            if (!j.is_number()) Fail(path, "a number", j);
            out = static_cast<X>(j.get<double>());
        } else if constexpr (std::is_same_v<X, std::string>) {
            if (!j.is_string()) Fail(path, "a string", j);
            out = j.get<std::string>();
        } else if constexpr (std::is_same_v<X, DateTime>) {
            if (!j.is_string()) Fail(path, "a date string", j);
            if (j.get_ref<const std::string&>().empty()) return;  // an empty date reads as absent
            auto d = DateTime::Parse(j.get_ref<const std::string&>());
            if (!d) Fail(path, "a date string", j);
            out = *d;
        } else if constexpr (IsOptional<X>::value) {
            typename X::value_type value{};
            Read(j, value, mode, path);
            out = std::move(value);
        } else if constexpr (IsVector<X>::value) {
            if (!j.is_array()) Fail(path, "an array", j);
            X result;
            result.reserve(j.size());
            for (size_t i = 0; i < j.size(); ++i) {
                typename X::value_type element{};
                Read(j[i], element, mode, path + "[" + std::to_string(i) + "]");
                result.push_back(std::move(element));
            }
            out = std::move(result);
        } else if constexpr (JsonRecordType<X>) {
            if (!j.is_object()) Fail(path, "an object", j);
            FieldReader<X> reader{out, j, mode, path};
            X::Fields(reader);
        } else {
            static_assert(sizeof(X) == 0, "field type without a JSON reading");
        }
    }
}

template <class X>
OrderedJson Write(const X& value);

template <class R>
struct FieldWriter {
    const R& record;
    OrderedJson& object;
    template <class C, class M>
    void operator()(const char* name, M C::*member) {
        object[name] = Write(record.*member);
    }
};

template <class X>
OrderedJson Write(const X& value) {
    if constexpr (std::is_same_v<X, OrderedJson>) {
        return value;
    } else if constexpr (std::is_same_v<X, bool>) {
        return value;
    } else if constexpr (std::is_enum_v<X>) {
        return static_cast<std::underlying_type_t<X>>(value);
    } else if constexpr (std::is_same_v<X, float>) {
        return ShortFloat(value);
    } else if constexpr (std::is_arithmetic_v<X> || std::is_same_v<X, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<X, DateTime>) {
        return value.ToString();
    } else if constexpr (IsOptional<X>::value) {
        return value ? Write(*value) : OrderedJson();
    } else if constexpr (IsTextMap<X>::value) {
        OrderedJson o = OrderedJson::object();
        auto& entries = static_cast<OrderedJson::object_t::Container&>(o.get_ref<OrderedJson::object_t&>());
        entries.reserve(value.size());
        for (const auto& [k, v] : value) entries.emplace_back(k, Write(v));  // a map's keys are distinct
        return o;
    } else if constexpr (IsVector<X>::value) {
        OrderedJson a = OrderedJson::array();
        for (const auto& e : value) a.push_back(Write(e));
        return a;
    } else if constexpr (JsonRecordType<X>) {
        OrderedJson o = OrderedJson::object();
        FieldWriter<X> writer{value, o};
        X::Fields(writer);
        return o;
    } else {
        static_assert(sizeof(X) == 0, "field type without a JSON writing");
    }
}
}  // namespace json_detail

// Reading and writing records through their one field list.
struct RecordJson {
    // Reads `text` into a new T (a record, a list of records or a plain value). Throws JsonReadError
    // for text that is not JSON, a top level of the wrong shape or a field of the wrong type.
    template <class T>
    static T Read(std::string_view text, JsonMode mode) {
        return FromJson<T>(json_detail::ParseText(text), mode);
    }
    template <class T>
    static T ReadMapped(std::string_view text) { return Read<T>(text, JsonMode::Mapping); }
    template <class T>
    static T ReadExact(std::string_view text) { return Read<T>(text, JsonMode::Exact); }
    // As Read, but a text that is JSON null gives nullopt.
    template <class T>
    static std::optional<T> ReadOptional(std::string_view text, JsonMode mode) {
        OrderedJson j = json_detail::ParseText(text);
        if (j.is_null()) return std::nullopt;
        return FromJson<T>(j, mode);
    }
    template <class T>
    static T FromJson(const OrderedJson& j, JsonMode mode) {
        T out{};
        json_detail::Read(j, out, mode, "");
        return out;
    }

    // Every field in declared order under its own name; unset text is "", numbers 0, floats short form.
    template <class T>
    static OrderedJson ToJson(const T& value) { return json_detail::Write(value); }
    // Compact text of ToJson; bytes that are not UTF-8 are replaced, never thrown.
    template <class T>
    static std::string Write(const T& value) {
        return ToJson(value).dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
    }
};
