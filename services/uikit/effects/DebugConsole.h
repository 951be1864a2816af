#pragma once

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

// An on-screen log console for development. As shipped it removes itself: enabling it destroys its own
// object and clears `instance`, and its log handler ignores everything while there is no instance.
class DebugConsole : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> consoleText;
    engine::Ref<engine::Text> versionText;
    engine::Ref<engine::Text> staticInfoText;
    engine::Ref<engine::GameObject> console;           // the console panel
    engine::Ref<engine::Button> showConsoleButton;
    engine::Ref<engine::Button> hideConsoleButton;
    static inline engine::Ref<DebugConsole> instance;
    static inline std::string logStr;                  // collected log text

    static constexpr size_t kMaxLog = 999999;

    static void Reflect(engine::Reflector<DebugConsole>& r);

    // Appends one log entry in its severity's colour (red errors, yellow warnings, white the rest);
    // nothing while there is no instance. Past kMaxLog characters the collected text starts over.
    void HandleLog(const std::string& message, const std::string& stackTrace, engine::LogSeverity severity);
    static void Clear();
    // Appends to the console text of the instance.
    static void Log(const std::string& message);
    static void StaticInfo(const std::string& message);
    // Shows or hides the console panel; hiding also clears it.
    void DisplayConsole(bool show);
    void ClearConsole() { Clear(); }
    // The console text without colour tags, to the clipboard.
    void CopyText();
    // Opens a mail message with the console text as its body.
    void MailText();
    // Deletes every preference and quits.
    void ClearPrefs();

    // The console text with the colour tags replaced by blanks.
    static std::string WithoutColourTags(std::string text);

    static void ResetStatics() {
        instance = nullptr;
        logStr.clear();
    }

protected:
    // Survives scene loads.
    void Awake() override;
    // Destroys its own object, clears instance and listens to the log.
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t listener_ = 0;
};
