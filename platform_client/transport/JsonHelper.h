#pragma once
#include "platform_client/transport/JsonRecord.h"

#include <optional>
#include <string>
#include <string_view>

// The key-value table of the older action road: a JSON object whose list values are arrays.
using Hashtable = OrderedJson;

// Record -> key-value table, for the bodies of the older action road.
class JsonHelper {
public:
    // Every field in declared order under its name; an absent (unset optional) value is left out,
    // a zero or empty value is kept. Lists and maps become ToArrayList of their elements.
    template <class T>
    static Hashtable ToHashtable(const T& item);
    // One table per element: a record's own table, an empty table for an element without fields
    // (texts, numbers, map entries). An absent list gives an empty list.
    template <class L>
    static OrderedJson ToArrayList(const std::optional<L>& list);
    template <class L>
    static OrderedJson ToArrayList(const L& list);

private:
    template <class T>
    struct TableWriter {
        const T& item;
        Hashtable& table;
        template <class C, class M>
        void operator()(const char* name, M C::*member) { Put(name, item.*member); }
        template <class X>
        void Put(const char* name, const X& value) {
            if constexpr (json_detail::IsOptional<X>::value) {
                if (value) Put(name, *value);
            } else if constexpr (std::is_same_v<X, OrderedJson>) {
                if (!value.is_null()) table[name] = value;
            } else if constexpr (json_detail::IsVector<X>::value || json_detail::IsTextMap<X>::value) {
                table[name] = ToArrayList(value);
            } else if constexpr (JsonRecordType<X>) {
                table[name] = ToHashtable(value);
            } else {
                table[name] = json_detail::Write(value);
            }
        }
    };
};

template <class T>
Hashtable JsonHelper::ToHashtable(const T& item) {
    Hashtable table = Hashtable::object();
    if constexpr (JsonRecordType<T>) {
        TableWriter<T> writer{item, table};
        T::Fields(writer);
    }
    return table;
}

template <class L>
OrderedJson JsonHelper::ToArrayList(const std::optional<L>& list) {
    return list ? ToArrayList(*list) : OrderedJson::array();
}

template <class L>
OrderedJson JsonHelper::ToArrayList(const L& list) {
    OrderedJson out = OrderedJson::array();
    for (const auto& element : list) {
        using E = std::decay_t<decltype(element)>;
        if constexpr (JsonRecordType<E>) out.push_back(ToHashtable(element));
        else out.push_back(Hashtable::object());
    }
    return out;
}

// The small JSON codec of the older action road: tables, lists, texts, numbers, booleans.
struct LegacyJson {
    // Compact JSON text. Throws nlohmann::json::exception on text that is not UTF-8.
    static std::string Encode(const OrderedJson& value);
    // The decoded value, or nullopt for text that is not JSON or nests deeper than kMaxJsonDepth.
    static std::optional<OrderedJson> Decode(std::string_view text);
};

// Reading a response into a record with the engine's JSON utility (the exact-case reader).
struct TovanaJsonHelper {
    // A new D read from `jsonData`; `genericObject` is not read. Throws JsonReadError when the text is rejected.
    template <class D>
    static D GetObjectFromEngineJson(const D& genericObject, std::string_view jsonData) {
        (void)genericObject;
        return RecordJson::ReadExact<D>(jsonData);
    }
};
