#pragma once
#include <stdexcept>
#include <string>

// Thrown by a read accessor of the client cache; the account state catches every one alike.
class CacheAccessError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The record, list or item that the accessor reads is not cached.
class CacheMissError : public CacheAccessError {
public:
    explicit CacheMissError(const std::string& what) : CacheAccessError(what + " is not cached") {}
};

// A position outside the cached list.
class CacheRangeError : public CacheAccessError {
public:
    CacheRangeError(const std::string& list, int index, int count)
        : CacheAccessError("position " + std::to_string(index) + " is outside " + list + " of " +
                           std::to_string(count)) {}
};

// What `read` answers, or `fallback` when the cache holds nothing for it (the read throws CacheAccessError):
// for screens that show nothing rather than fail while a list has not arrived.
template <class T, class Read>
T CachedOr(T fallback, Read&& read) {
    try {
        return read();
    } catch (const CacheAccessError&) {
        return fallback;
    }
}
