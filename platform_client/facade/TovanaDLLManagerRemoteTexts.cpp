// Lookups over the cached remote texts and switches.
#include "platform_client/facade/CacheAccessError.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"

#include <charconv>
#include <limits>

namespace {

using Groups = std::vector<DynamicJsonRootObject>;

// Gate for the lookups that need the cache: an unset optional throws CacheMissError, while a set
// but empty list passes. LocalizeText and HasLocalizeKey test the optional themselves, so without
// a cache they answer with the key or false instead of throwing.
const Groups& NeedGroups(const std::optional<Groups>& groups) {
    if (!groups) throw CacheMissError("dynamicJsonLangData");
    return *groups;
}

// Returns a reference into the cached list, so it holds only while that list stays unchanged. Both
// names must match exactly, and when two groups carry the same pair the first one hides the other.
const DynamicJsonRootObject& FindGroup(const std::optional<Groups>& groups, const std::string& type,
                                       const std::string& subtype) {
    for (const DynamicJsonRootObject& group : NeedGroups(groups))
        if (group.Type == type && group.SubType == subtype) return group;
    throw CacheMissError("remote text group " + type + "/" + subtype);
}

// Text forms of the values of one type, or of the keys of the entries of that type.
std::vector<std::string> Collect(const DynamicJsonRootObject& group, ObjectVariableType type, bool keys) {
    std::vector<std::string> out;
    // Order and duplicates are kept, so two calls for the same type, one with `keys` and one
    // without, give lists that match index by index: item 2 of OnboardingKey names item 2 of
    // OnboardingValues.
    for (const DynamicJsonKeyValue& entry : group.Data)
        if (entry.type == type) out.push_back(keys ? entry.Key : TovanaDLLManager::DynamicValueText(entry.Value));
    return out;
}

// The last entry of the group with that key and type; null when none.
const DynamicJsonKeyValue* LastTyped(const DynamicJsonRootObject& group, const std::string& key,
                                     ObjectVariableType type) {
    const DynamicJsonKeyValue* found = nullptr;
    // There is no early exit, so a later duplicate replaces an earlier one. With a=INT 1, a=STRING
    // "x", a=INT 2, a search for INT ends on the third entry.
    for (const DynamicJsonKeyValue& entry : group.Data)
        if (entry.type == type && entry.Key == key) found = &entry;
    return found;
}

// The entry's metadata as records; none when it is absent or not an array of records with text fields.
std::optional<std::vector<MetadataObjects>> MetadataOf(const DynamicJsonKeyValue& entry) {
    if (!entry.MetaData.is_array()) return std::nullopt;
    std::vector<MetadataObjects> records;
    for (const OrderedJson& item : entry.MetaData) {
        // One item of the wrong shape drops the entry's whole list, not just that item; the same
        // goes for a field that is present but not text.
        if (!item.is_object()) return std::nullopt;
        MetadataObjects record;
        // Pairs each JSON name with the address of the matching member of this round's record, so
        // the loop body can fill all three the same way.
        for (auto [name, field] : {std::pair{"Key", &record.Key}, {"Value", &record.Value}, {"Color", &record.Color}}) {
            auto it = item.find(name);
            // A missing or null field is accepted and leaves the member at its default.
            if (it == item.end() || it->is_null()) continue;
            if (!it->is_string()) return std::nullopt;
            *field = it->get<std::string>();
        }
        records.push_back(std::move(record));
    }
    return records;
}

// The first record named `metaKey`, per entry with `key`; `each` sees them in entry order.
template <class F>
void ForEachMetadataHit(const DynamicJsonRootObject& group, const std::string& key, const std::string& metaKey, F each) {
    // Keys may repeat, so `each` can run more than once. With two entries of that key, the first
    // holding m=1 and m=2 and the second m=3, it sees 1 and then 3, and a caller that assigns ends
    // with 3.
    for (const DynamicJsonKeyValue& entry : group.Data) {
        if (entry.Key != key) continue;
        auto records = MetadataOf(entry);
        // Unusable metadata skips this entry only, so hits from other entries with the key still
        // count.
        if (!records) continue;
        for (const MetadataObjects& record : *records) {
            if (record.Key == metaKey) {
                each(record);
                break;
            }
        }
    }
}

}  // namespace

std::string TovanaDLLManager::DynamicValueText(const JsonAny& value) {
    if (value.is_string()) return value.get_ref<const std::string&>();
    // Capitalised on purpose of the text form: dump() would give "true" and "false" in lower case.
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    if (value.is_number_integer()) return value.dump();
    if (value.is_number_float()) {
        char buf[32];
        // Seven significant digits, with a point whatever the locale: 2.0 gives "2", 1234567.89
        // gives "1234568" and 12345678.0 gives "1.234568e+07". Such texts stay far below 32
        // characters, so the error code is not read.
        auto end = std::to_chars(buf, buf + sizeof buf, value.get<double>(), std::chars_format::general, 7).ptr;
        return std::string(buf, end);
    }
    if (value.is_null()) return {};
    // Arrays and objects come out as compact JSON.
    return value.dump();
}

std::string TovanaDLLManager::LocalizeText(std::string_view localizeKey) const {
    if (!dynamicJsonLangData) return std::string(localizeKey);
    // Only the winning value is turned into text, once, at the end.
    const JsonAny* candidate = nullptr;
    // The break leaves only the inner loop, so within a group the first match counts but a later
    // group overrides an earlier one. With hi="A" and hi="B" in group one and hi="C" in group two,
    // the result is "C".
    for (const DynamicJsonRootObject& group : *dynamicJsonLangData) {
        for (const DynamicJsonKeyValue& entry : group.Data) {
            if (entry.Key == localizeKey) {
                candidate = &entry.Value;
                break;
            }
        }
    }
    if (!candidate) return std::string(localizeKey);
    if (candidate->is_string()) {
        const std::string& text = candidate->get_ref<const std::string&>();
        // An empty winner falls back to the key itself, not to the text of an earlier group.
        return text.empty() ? std::string(localizeKey) : text;
    }
    std::string text = DynamicValueText(*candidate);
    // Null is the value that turns into empty text here; a number or false still shows, as "5" or
    // "False".
    return text.empty() ? std::string(localizeKey) : text;
}

// Looks at keys only, so it can be true for a key whose value is null or empty, where LocalizeText
// still returns the key.
bool TovanaDLLManager::HasLocalizeKey(std::string_view localizeKey) const {
    if (!dynamicJsonLangData) return false;
    for (const DynamicJsonRootObject& group : *dynamicJsonLangData)
        for (const DynamicJsonKeyValue& entry : group.Data)
            if (entry.Key == localizeKey) return true;
    return false;
}

std::vector<std::string> TovanaDLLManager::OnboardingImagesURL() const {
    std::vector<std::string> out;
    for (const DynamicJsonRootObject& group : NeedGroups(dynamicJsonLangData))
        for (std::string& text : Collect(group, ObjectVariableType::STRING_URL_IMAGE, false)) out.push_back(std::move(text));
    return out;
}

// The list holds the values of the STRING entries of all groups, not their keys, since Collect is
// called with `keys` false.
std::vector<std::string> TovanaDLLManager::OnboardingDataKeys() const {
    std::vector<std::string> out;
    for (const DynamicJsonRootObject& group : NeedGroups(dynamicJsonLangData))
        for (std::string& text : Collect(group, ObjectVariableType::STRING, false)) out.push_back(std::move(text));
    return out;
}

std::string TovanaDLLManager::OnboardingVideoURL() const {
    std::string out;
    // Runs through all groups without stopping, so the last video entry wins, even one whose text
    // is empty.
    for (const DynamicJsonRootObject& group : NeedGroups(dynamicJsonLangData))
        for (const DynamicJsonKeyValue& entry : group.Data)
            if (entry.type == ObjectVariableType::STRING_URL_VIDEO) out = DynamicValueText(entry.Value);
    return out;
}

std::string TovanaDLLManager::GetImageUrl(const std::string& type, const std::string& subtype,
                                          const std::string& key) const {
    const auto* entry = LastTyped(FindGroup(dynamicJsonLangData, type, subtype), key, ObjectVariableType::STRING_URL_IMAGE);
    // An entry of that key with another type counts as missing. Empty text can thus mean no such
    // image or an empty value, while a missing group throws.
    return entry ? DynamicValueText(entry->Value) : std::string();
}

std::vector<std::string> TovanaDLLManager::OnboardingImagesURL(const std::string& type,
                                                               const std::string& subtype) const {
    return Collect(FindGroup(dynamicJsonLangData, type, subtype), ObjectVariableType::STRING_URL_IMAGE, false);
}

std::vector<std::string> TovanaDLLManager::OnboardingDataImageKeys(const std::string& type,
                                                                   const std::string& subtype) const {
    return Collect(FindGroup(dynamicJsonLangData, type, subtype), ObjectVariableType::STRING_URL_IMAGE, true);
}

std::vector<std::string> TovanaDLLManager::OnboardingValues(const std::string& type, const std::string& subtype) const {
    return Collect(FindGroup(dynamicJsonLangData, type, subtype), ObjectVariableType::STRING, false);
}

std::vector<std::string> TovanaDLLManager::OnboardingKey(const std::string& type, const std::string& subtype) const {
    return Collect(FindGroup(dynamicJsonLangData, type, subtype), ObjectVariableType::STRING, true);
}

bool TovanaDLLManager::GetBoolValueFromDynamicJson(const std::string& type, const std::string& subtype,
                                                   const std::string& key) const {
    const auto* entry = LastTyped(FindGroup(dynamicJsonLangData, type, subtype), key, ObjectVariableType::BOOL);
    // The JSON value must itself be a boolean: an entry marked BOOL that holds "true" or 1 reads
    // false. The check comes before get, which throws on other kinds.
    return entry && entry->Value.is_boolean() && entry->Value.get<bool>();
}

int TovanaDLLManager::GetIntValueFromDynamicJson(const std::string& type, const std::string& subtype,
                                                 const std::string& key) const {
    const auto* entry = LastTyped(FindGroup(dynamicJsonLangData, type, subtype), key, ObjectVariableType::INT);
    if (!entry) return 0;
    // Remote data must not crash the readers: a value beyond 32 bits reads 0.
    const std::string text = DynamicValueText(entry->Value);
    long long value = 0;
    // The whole text must be a number: "42" gives 42, while "42.5", "+7" and a null value's empty
    // text give 0 with a warning. Parsing into 64 bits first lets 3000000000 reach the range
    // check.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max()) {
        engine::Debug::LogWarning("Remote value " + key + " is not a 32-bit integer: " + text);
        return 0;
    }
    return static_cast<int>(value);
}

bool TovanaDLLManager::IsMetaDataAvailableForKey(const std::string& type, const std::string& subtype,
                                                 const std::string& key) const {
    for (const DynamicJsonKeyValue& entry : FindGroup(dynamicJsonLangData, type, subtype).Data)
        if (entry.Key == key && entry.MetaData.is_array()) return true;
    return false;
}

std::string TovanaDLLManager::GetValueFromMetadataKey(const std::string& type, const std::string& subtype,
                                                      const std::string& key, const std::string& metaDatakey) const {
    std::string result;
    ForEachMetadataHit(FindGroup(dynamicJsonLangData, type, subtype), key, metaDatakey,
                       [&](const MetadataObjects& r) { result = r.Value; });
    return result;
}

std::string TovanaDLLManager::GiftBadgeImageColor(const std::string& type, const std::string& subtype,
                                                  const std::string& key, const std::string& metaDatakey) const {
    std::string result;
    ForEachMetadataHit(FindGroup(dynamicJsonLangData, type, subtype), key, metaDatakey,
                       [&](const MetadataObjects& r) { result = r.Color; });
    return result;
}

bool TovanaDLLManager::IsKeyAvailableInMetadata(const std::string& type, const std::string& subtype,
                                                const std::string& key, const std::string& metaDatakey) const {
    bool hit = false;
    ForEachMetadataHit(FindGroup(dynamicJsonLangData, type, subtype), key, metaDatakey,
                       [&](const MetadataObjects&) { hit = true; });
    return hit;
}
