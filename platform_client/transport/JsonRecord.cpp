/*
 * Parses JSON text into a value tree and supplies the key lookup, error and float helpers that the
 * record templates call. The library's parser sends events to a builder, which keeps the open
 * containers on its own stack and puts each value in the root, at the end of the open array or
 * under the key just read. Failures on the way leave as JsonReadError, with a position or a field
 * path but not the offending value.
 */
#include "platform_client/transport/JsonRecord.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <memory>

namespace json_detail {

// Folds only A to Z, without the locale; bytes of non-ASCII letters must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') x = static_cast<unsigned char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<unsigned char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The result points into `object`, so it lives only as long as that value stays unchanged. In
// Mapping mode the loop has no early exit: for field "id", {"ID":1,"id":2} gives 2.
const OrderedJson* FindKey(const OrderedJson& object, std::string_view name, JsonMode mode) {
    if (mode == JsonMode::Exact) {
        auto it = object.find(name);
        return it == object.end() ? nullptr : &it.value();
    }
    const OrderedJson* found = nullptr;  // a later key overrides an earlier one, as in the text
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (EqualsIgnoreCase(it.key(), name)) found = &it.value();
    }
    return found;
}

// Names the JSON type but not the value, as in "user.id: expected a number, got string".
void Fail(const std::string& path, const char* expected, const OrderedJson& got) {
    throw JsonReadError((path.empty() ? std::string("top level") : path) + ": expected " + expected + ", got " +
                        got.type_name());
}

namespace {

// Where a too-deep value sits, for the message: keys cut short, control bytes hidden, the whole bounded.
std::string Label(const std::string& key) {
    constexpr std::size_t kKeyChars = 40;
    std::string out;
    for (std::size_t i = 0; i < key.size() && i < kKeyChars; ++i) {
        const unsigned char c = static_cast<unsigned char>(key[i]);
        out.push_back(c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c));
    }
    if (key.size() > kKeyChars) out += "...";
    return out;
}

// Open addressing over the positions of an object's entries, so a key is found without a scan.
class KeyIndex {
public:
    template <class Entries>
    void Build(const Entries& entries) {
        // At least four slots per entry, so a fresh table is at most a quarter full: 9 entries get
        // 64 slots.
        std::size_t size = 16;
        while (size < entries.size() * 4) size *= 2;
        slots_.assign(size, 0);
        for (std::size_t i = 0; i < entries.size(); ++i) Put(entries, i);
    }
    template <class Entries>
    std::size_t Find(const Entries& entries, const std::string& key) const {
        const std::size_t mask = slots_.size() - 1;
        // The probe ends because Build and Add keep at least half the slots empty. Build must have
        // run first, since the mask needs a non-empty table.
        for (std::size_t s = Hash(key) & mask;; s = (s + 1) & mask) {
            if (slots_[s] == 0) return npos;
            if (entries[slots_[s] - 1].first == key) return slots_[s] - 1;
        }
    }
    // Records the entry at `at`, which the caller just appended.
    template <class Entries>
    void Add(const Entries& entries, std::size_t at) {
        // The new entry is already in `entries`, so a rebuild indexes it too and Put must not
        // follow. With 64 slots this happens at the 33rd entry.
        if ((entries.size()) * 2 > slots_.size()) {
            Build(entries);
            return;
        }
        Put(entries, at);
    }
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    static std::size_t Hash(const std::string& key) { return std::hash<std::string_view>{}(key); }
    template <class Entries>
    void Put(const Entries& entries, std::size_t at) {
        // Does not look for an equal key; callers add only keys that are not there yet.
        const std::size_t mask = slots_.size() - 1;
        std::size_t s = Hash(entries[at].first) & mask;
        while (slots_[s] != 0) s = (s + 1) & mask;
        slots_[s] = at + 1;
    }
    std::vector<std::size_t> slots_;  // entry position + 1; 0 is empty; the size is a power of two
};

// Builds a JSON value from the parser's events without recursion, refusing nesting beyond kMaxJsonDepth.
template <class J>
class DomBuilder {
public:
    using number_integer_t = typename J::number_integer_t;
    using number_unsigned_t = typename J::number_unsigned_t;
    using number_float_t = typename J::number_float_t;
    using string_t = typename J::string_t;
    using binary_t = typename J::binary_t;
    using object_t = typename J::object_t;
    using array_t = typename J::array_t;
    static constexpr bool kOrdered = std::is_same_v<J, OrderedJson>;

    explicit DomBuilder(J& root) : root_(root) {}

    // Each value event returns true after the comma, which tells the parser to go on.
    bool null() { return Place(J()), true; }
    bool boolean(bool v) { return Place(J(v)), true; }
    bool number_integer(number_integer_t v) { return Place(J(v)), true; }
    bool number_unsigned(number_unsigned_t v) { return Place(J(v)), true; }
    bool number_float(number_float_t v, const string_t&) { return Place(J(v)), true; }
    bool string(string_t& v) { return Place(J(std::move(v))), true; }
    bool binary(binary_t& v) { return Place(J::binary(std::move(v))), true; }
    bool start_object(std::size_t) { return Open(J::value_t::object), true; }
    bool start_array(std::size_t) { return Open(J::value_t::array), true; }
    bool end_object() { return Close(), true; }
    bool end_array() { return Close(), true; }
    bool key(string_t& k) {
        Level& top = levels_.back();
        auto& object = top.value->template get_ref<object_t&>();
        if constexpr (kOrdered) {
            // The ordered map is a vector of pairs underneath; working on it directly avoids the
            // map's own search on each insertion.
            auto& entries = static_cast<typename object_t::Container&>(object);
            std::size_t at = KeyIndex::npos;
            if (top.index) {
                at = top.index->Find(entries, k);
            } else {
                for (std::size_t i = 0; i < entries.size() && at == KeyIndex::npos; ++i)
                    if (entries[i].first == k) at = i;
            }
            if (at == KeyIndex::npos) {
                entries.emplace_back(std::move(k), J());
                at = entries.size() - 1;
                if (top.index) top.index->Add(entries, at);
                else if (entries.size() > kLinearKeys) (top.index = std::make_unique<KeyIndex>())->Build(entries);
            } else {
                entries[at].second = J();  // a repeated key: first place, last value
            }
            // Taken after the insertion, which may move the entries. Both pointers hold until the
            // next key event, and in an object that event comes before the next value.
            target_ = &entries[at].second;
            lastKey_ = &entries[at].first;
        } else {
            auto [it, added] = object.emplace(std::move(k), J());
            if (!added) it->second = J();
            target_ = &it->second;
            lastKey_ = &it->first;
        }
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        // Only the position: the library's message quotes the text, which may hold a secret.
        throw JsonReadError("not valid JSON at byte " + std::to_string(position));
    }

private:
    static constexpr std::size_t kLinearKeys = 8;  // small objects are searched in place
    // One open container. The raw pointers stay valid because only the innermost container grows:
    // a parent gets no new entry until its child is closed.
    struct Level {
        J* value;
        const std::string* key;  // the key it sits under in its parent object, or null
        std::size_t position;    // its index in its parent array
        std::unique_ptr<KeyIndex> index;
    };

    // Returns where the value now sits in the tree, so that Open can keep filling a container in
    // place.
    J* Place(J&& value) {
        if (levels_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        J& parent = *levels_.back().value;
        if (parent.is_array()) {
            auto& array = parent.template get_ref<array_t&>();
            array.push_back(std::move(value));
            return &array.back();
        }
        *target_ = std::move(value);
        return target_;
    }
    void Open(typename J::value_t type) {
        const std::string* key = nullptr;
        std::size_t position = 0;
        if (!levels_.empty()) {
            const J& parent = *levels_.back().value;
            // Read before Place appends the container, so the size is the index it will get.
            if (parent.is_array()) position = parent.size();
            else key = lastKey_;
        }
        // Checked before the container is created: 256 levels may be open, and the 257th is
        // refused.
        if (levels_.size() >= kMaxJsonDepth)
            throw JsonReadError(Path(key, position) + ": nested deeper than " + std::to_string(kMaxJsonDepth) +
                                " levels");
        J* value = Place(J(type));
        levels_.push_back(Level{value, key, position, nullptr});
    }
    void Close() { levels_.pop_back(); }
    std::string Path(const std::string* key, std::size_t position) const {
        constexpr std::size_t kPathChars = 160;
        std::string path;
        auto add = [&](const std::string* k, std::size_t at) {
            if (path.size() > kPathChars) return;
            if (k) path += (path.empty() ? "" : ".") + Label(*k);
            else path += "[" + std::to_string(at) + "]";
        };
        // Starts at 1 because the root has no name. A key "items", index 3 and key "name" give
        // "items[3].name".
        for (std::size_t i = 1; i < levels_.size(); ++i) add(levels_[i].key, levels_[i].position);
        add(key, position);
        if (path.size() > kPathChars) path = path.substr(0, kPathChars) + "...";
        return path.empty() ? std::string("top level") : path;
    }

    J& root_;
    std::vector<Level> levels_;
    J* target_ = nullptr;               // the value slot of the key just read
    const std::string* lastKey_ = nullptr;
};

template <class J>
J Parse(std::string_view text) {
    J root;
    DomBuilder<J> builder(root);
    try {
        // The result needs no check: every event returns true and parse_error throws.
        // JsonReadError is not a library exception, so it passes the catch below with its message
        // intact.
        J::sax_parse(text.begin(), text.end(), &builder);
    } catch (const nlohmann::json::exception&) {
        throw JsonReadError("not valid JSON");
    }
    return root;
}

}  // namespace

OrderedJson ParseText(std::string_view text) { return Parse<OrderedJson>(text); }

nlohmann::json ParsePlainText(std::string_view text) { return Parse<nlohmann::json>(text); }

OrderedJson ShortFloat(float value) {
    if (!std::isfinite(value)) return OrderedJson();  // JSON has no NaN or infinity
    // to_chars and from_chars ignore the locale, so the point is always "."
    char buf[32];
    // Seven digits drop the noise of widening a float: 0.1f would be 0.10000000149011612 as a
    // double, but goes through "0.1" and comes back as 0.1.
    auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 7).ptr;
    double d = 0;
    std::from_chars(buf, end, d);
    // Whole numbers become integers, so 3.0f is written as 3 and not 3.0. The bound lies below
    // 2^53, where a double still holds every integer exactly and the cast fits; larger values stay
    // doubles.
    if (std::fabs(d) < 9.0e15 && d == std::trunc(d)) return static_cast<std::int64_t>(d);
    return d;
}

}  // namespace json_detail
