#pragma once
#include <string>
#include <vector>

// Preference key names and a thin wrapper over the engine's preference store.
struct TovanaPlayerPrefs {
    static inline const std::string FIRST_TIME_APP_OPEN = "FIRST_TIME_APP_OPEN";
    static inline const std::string FIRST_TIME_APP_HOME_SCREEN = "FIRST_TIME_APP_HOME_SCREEN";
    static inline const std::string POST_INTEREST = "POST_INTEREST";
    static inline const std::string ALREADY = "ALREADY";
    static inline const std::string DONE = "DONE";
    static inline const std::string ANDROID_SESSION_COUNT = "ANDROID_SESSION_COUNT";
    static inline const std::string ANDROID_REVIEW_DONE = "ANDROID_REVIEW_DONE";
    static inline const std::string ASA_DATA = "ASA_DATA";
    static inline const std::string TutIndex = "TutIndex";
    static inline const std::string COM_FREQ = "COM_FREQ";

    static void SavePrefs(const std::string& key, int value);
    static void SavePrefs(const std::string& key, const std::string& value);
    static void SavePrefs(const std::string& key, const char* value) { SavePrefs(key, std::string(value)); }
    static void SavePrefs(const std::string& key, float value);
    // "" / 0 / 0 when the key is absent.
    static std::string GetStringPrefs(const std::string& key);
    static int GetIntPrefs(const std::string& key);
    static float GetFloatPrefs(const std::string& key);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    // Deletes each key in list order; an empty list deletes nothing.
    static void DeleteKey(const std::vector<std::string>& keys);
    // Empties the whole store, the keys of every subsystem included.
    static void DeleteAll();
};
