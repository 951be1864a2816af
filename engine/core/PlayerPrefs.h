#pragma once

#include <string>

namespace engine {

// Key-value preferences in an SQLite file ("prefs.sqlite", mode 0600) in the persistent data folder. Each
// write is its own transaction. A store that cannot be opened or read is reported once as an error and the
// values then live in memory only; nothing throws. A getter of the wrong type returns the default.
class PlayerPrefs {
public:
    static void SetInt(const std::string& key, int value);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes are already durable; kept for callers that ask.
    static void Save();
};

}  // namespace engine
