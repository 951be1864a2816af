#include "platform_client/account/TovanaPlayerPrefs.h"

#include "engine/core/PlayerPrefs.h"

using engine::PlayerPrefs;

void TovanaPlayerPrefs::SavePrefs(const std::string& key, int value) { PlayerPrefs::SetInt(key, value); }
void TovanaPlayerPrefs::SavePrefs(const std::string& key, const std::string& value) { PlayerPrefs::SetString(key, value); }
void TovanaPlayerPrefs::SavePrefs(const std::string& key, float value) { PlayerPrefs::SetFloat(key, value); }
std::string TovanaPlayerPrefs::GetStringPrefs(const std::string& key) { return PlayerPrefs::GetString(key, ""); }
int TovanaPlayerPrefs::GetIntPrefs(const std::string& key) { return PlayerPrefs::GetInt(key, 0); }
float TovanaPlayerPrefs::GetFloatPrefs(const std::string& key) { return PlayerPrefs::GetFloat(key, 0.0f); }
bool TovanaPlayerPrefs::HasKey(const std::string& key) { return PlayerPrefs::HasKey(key); }
void TovanaPlayerPrefs::DeleteKey(const std::string& key) { PlayerPrefs::DeleteKey(key); }
void TovanaPlayerPrefs::DeleteKey(const std::vector<std::string>& keys) {
    for (const auto& k : keys) PlayerPrefs::DeleteKey(k);
}
void TovanaPlayerPrefs::DeleteAll() { PlayerPrefs::DeleteAll(); }
