/*
 * Keeps one process-wide table from template id to resource name, plus an optional fallback name.
 * Find reads both, and the other calls change them, with no locking between them. Names are
 * checked when they are stored, so Find hands them on unchecked.
 */
#include "questions/driver/MathsTemplateLookup.h"

#include "engine/core/Debug.h"

#include <map>

namespace {

std::map<std::string, std::string> Defaults() {
    std::map<std::string, std::string> m;
    for (const char* id : MathsTemplateLookup::kStandInIds) m[id] = id;
    return m;
}

// Built on first use, so a Register call made during static initialisation already finds the
// default ids.
std::map<std::string, std::string>& Table() {
    static std::map<std::string, std::string> table = Defaults();
    return table;
}

std::string& Fallback() {
    static std::string fallback;
    return fallback;
}

// Slashes fail the character test and ".." is refused apart, so "SBS.v2" passes while "a/b" and
// "a..b" do not.
bool PlainName(const std::string& name) {
    if (name.empty() || name.find("..") != std::string::npos) return false;
    for (char c : name) {
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                        c == '-' || c == '.';
        if (!ok) return false;
    }
    return true;
}

}  // namespace

const char* const MathsTemplateLookup::kStandInIds[7] = {"2-4ColumnTemplate", "2-4RowTemplate", "4_Button_Grid",
                                                          "5-10ButtonGrid",    "ButtonTap",      "SBS",
                                                          "SliderTemplate"};

std::optional<std::string> MathsTemplateLookup::Find(const std::string& templateId) {
    // A registered id wins over the fallback.
    auto it = Table().find(templateId);
    if (it != Table().end()) return it->second;
    if (!Fallback().empty()) return Fallback();
    return std::nullopt;
}

bool MathsTemplateLookup::Register(const std::string& templateId, const std::string& resourceName) {
    if (templateId.empty() || !PlainName(resourceName)) {
        engine::Debug::LogError("MathsTemplateLookup: refused template " + templateId);
        return false;
    }
    Table()[templateId] = resourceName;
    return true;
}

void MathsTemplateLookup::Unregister(const std::string& templateId) { Table().erase(templateId); }

bool MathsTemplateLookup::SetFallback(const std::string& resourceName) {
    // The empty name skips the check because it means no fallback to Find.
    if (!resourceName.empty() && !PlainName(resourceName)) {
        engine::Debug::LogError("MathsTemplateLookup: refused fallback template " + resourceName);
        return false;
    }
    Fallback() = resourceName;
    return true;
}

void MathsTemplateLookup::ResetStatics() {
    Table() = Defaults();
    Fallback().clear();
}
