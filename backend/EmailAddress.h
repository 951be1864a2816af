#pragma once

#include <optional>
#include <string>

namespace backend {

// How the backend reads an account's e-mail address. Two addresses name one account when their keys are
// equal: the key is the address in Unicode's compatibility form with case folded (NFKC_Casefold), so a
// fullwidth or otherwise look-alike spelling reaches the account of its plain form and cannot be a second one.
class EmailAddress {
public:
    // The comparison key of `address`; none for text that is not valid UTF-8.
    static std::optional<std::string> Key(const std::string& address);
    // The key, or the text as it is when it has none (lookups then find nothing that was registered).
    static std::string KeyOrText(const std::string& address);
    // One "@" with text on both sides and a "." after it, at most 254 bytes, valid UTF-8, no spaces, control
    // characters or bidirectional controls (which make an address read differently from its bytes).
    static bool LooksValid(const std::string& address);
    // True when the text holds a bidirectional mark, embedding, override or isolate.
    static bool HasBidiControl(const std::string& text);
};

}  // namespace backend
