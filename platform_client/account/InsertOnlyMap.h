#pragma once
#include "engine/device/SdkRecorder.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// A key already in the map was added again.
class DuplicateKeyError : public std::invalid_argument {
public:
    explicit DuplicateKeyError(const std::string& key) : std::invalid_argument("key already present: " + key) {}
};

// An analytics parameter map: keys in the order added, each at most once.
template <class V>
class InsertOnlyMap {
public:
    using Item = std::pair<std::string, V>;
    // Appends; throws DuplicateKeyError, leaving the map as it was, when the key is present.
    void Add(const std::string& key, V value) {
        for (const Item& item : items_)
            if (item.first == key) throw DuplicateKeyError(key);
        items_.emplace_back(key, std::move(value));
    }
    bool ContainsKey(const std::string& key) const {
        for (const Item& item : items_)
            if (item.first == key) return true;
        return false;
    }
    const V* Find(const std::string& key) const {
        for (const Item& item : items_)
            if (item.first == key) return &item.second;
        return nullptr;
    }
    int Count() const { return static_cast<int>(items_.size()); }
    void Clear() { items_.clear(); }
    const std::vector<Item>& Items() const { return items_; }

private:
    std::vector<Item> items_;
};

// Parameters of one event: text, 32-bit integer, float, bool or date-time values.
using AnalyticsValueMap = InsertOnlyMap<engine::device::SdkValue>;
// The login analytics map: text values only.
using AnalyticsTextMap = InsertOnlyMap<std::string>;
