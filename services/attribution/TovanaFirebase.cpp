/*
 * Turns the query of a received dynamic link into entries of dynamicLinkData. OnDynamicLink starts
 * the SaveDynamicLinkData sequence, which reads fullurl and nameValue from the members and not
 * from the event's arguments, so both must be filled by the end of its first one-second wait. The
 * sequence folds the pairs with ToDictionary, adds four pieces of the address and ends in
 * SendDynamicLinkData, which tags the map with the session or the user. GetNameValue and
 * DecodedURL are static parsers that yield pairs in the form nameValue holds.
 */
#include "services/attribution/TovanaFirebase.h"

#include "platform_client/account/ITovanaSetupController.h"

#include "engine/core/Debug.h"

namespace {

// The first `count` code points of `text` from code point `from`.
std::string CodePoints(const std::string& text, size_t from, size_t count) {
    size_t i = 0;
    auto advance = [&](size_t n) {
        // One step takes a lead byte and the UTF-8 continuation bytes (10xxxxxx) behind it, so a
        // cut never falls inside a character. Running out of text ends the step early, and the
        // result is then shorter than `count`.
        while (i < text.size() && n > 0) {
            ++i;
            while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
            --n;
        }
    };
    advance(from);
    const size_t start = i;
    advance(count);
    return text.substr(start, i - start);
}

// Counts the bytes that begin a code point, the same rule CodePoints steps by: a three-byte text
// of one ASCII letter and one two-byte letter has length 2.
size_t Length(const std::string& text) {
    size_t n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

void TovanaFirebase::Awake() {
    if (!instance) instance = engine::Ref<TovanaFirebase>(this);
    if (!ITovanaFirebase::Current()) ITovanaFirebase::SetCurrent(this);
}

void TovanaFirebase::OnDynamicLink(const std::string&, const std::string&) { StartCoroutine(SaveDynamicLinkData()); }

TextMap<std::string> TovanaFirebase::ToDictionary(const NameValue& nvc) {
    TextMap<std::string> map;
    for (const auto& [name, value] : nvc) {
        // Looked up before writing, so that a first value gets no leading comma: a=1 and then a=2
        // give "1,2".
        auto it = map.find(name);
        if (it == map.end()) map[name] = value;
        else it->second += "," + value;
    }
    return map;
}

std::string TovanaFirebase::DecodedURL(const std::string& str) {
    std::string out;
    for (size_t i = 0; i < str.size(); ++i) {
        if (str[i] == '+') {
            out += ' ';
        } else if (str[i] == '%' && i + 2 < str.size() && Hex(str[i + 1]) >= 0 && Hex(str[i + 2]) >= 0) {
            // "%20" gives 2 * 16 + 0 = 32, a blank; the index then skips both digits.
            out += static_cast<char>(Hex(str[i + 1]) * 16 + Hex(str[i + 2]));
            i += 2;
        } else {
            // A "%" without two hex digits behind it is kept as it stands.
            out += str[i];
        }
    }
    return out;
}

TovanaFirebase::NameValue TovanaFirebase::GetNameValue(const std::string& str) {
    NameValue pairs;
    std::string query = str;
    if (!query.empty() && query[0] == '?') query.erase(0, 1);
    size_t start = 0;
    while (start <= query.size()) {
        size_t amp = query.find('&', start);
        const std::string part = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        if (!part.empty()) {
            // The text is split before it is decoded, so an encoded "&" or "=" stays inside its
            // value. Only the first "=" separates: "a=b=c" gives the name "a" and the value "b=c".
            const size_t eq = part.find('=');
            if (eq == std::string::npos) pairs.emplace_back(DecodedURL(part), "");
            else pairs.emplace_back(DecodedURL(part.substr(0, eq)), DecodedURL(part.substr(eq + 1)));
        }
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return pairs;
}

engine::Sequence TovanaFirebase::SaveDynamicLinkData() {
    TextMap<std::string> collected;
    co_await engine::WaitForSeconds{1.0f};
    // Lengths are in code points, not bytes: an address of 80 is cut into halves of 40 and
    // quarters of 20.
    const size_t half = Length(fullurl) / 2;
    const std::string firstHalf = CodePoints(fullurl, 0, half);
    const std::string secondHalf = CodePoints(fullurl, half, half);
    const size_t q1 = Length(firstHalf) / 2, q2 = Length(secondHalf) / 2;
    const std::string quarters[4] = {CodePoints(firstHalf, 0, q1), CodePoints(firstHalf, q1, q1),
                                     CodePoints(secondHalf, 0, q2), CodePoints(secondHalf, q2, q2)};
    collected = ToDictionary(nameValue);
    co_await engine::WaitForSeconds{1.0f};
    for (const auto& [name, value] : collected) {
        // A name that contains "http" is itself taken for the address: the name is stored as
        // "source_url" and its value is not kept.
        if (name.find("http") != std::string::npos) dynamicLinkData["source_url"] = name;
        else dynamicLinkData[name] = value;
    }
    dynamicLinkData["first_quarter_url"] = quarters[0];
    dynamicLinkData["second_quarter_url"] = quarters[1];
    dynamicLinkData["third_quarter_url"] = quarters[2];
    dynamicLinkData["fourth_quarter_url"] = quarters[3];
    SendDynamicLinkData("");
}

void TovanaFirebase::SendDynamicLinkData(const std::string& userID) {
    // The sequence above stores the quarters before it calls, so its own call does not meet this
    // branch.
    if (dynamicLinkData.empty()) {
        engine::Debug::Log("Tovana Dynamic data is null");
        return;
    }
    if (userID.empty()) {
        ITovanaSetupController* controller = ITovanaSetupController::Instance();
        dynamicLinkData["session_id"] = controller ? controller->sessionId : std::string();
    } else {
        dynamicLinkData["user_id"] = userID;
    }
}
