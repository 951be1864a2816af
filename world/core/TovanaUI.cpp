/*
 * Keeps the first flag component as the shared Instance and tells listeners when its value
 * changes.
 */
#include "world/core/TovanaUI.h"

#include "engine/core/Debug.h"

using namespace engine;

void TovanaUI::Awake() {
    if (TovanaUI* other = Instance.Get(); other && other != this) {
        Debug::LogWarning("TovanaUI already exists!");
        Destroy(this);
        return;
    }
    Instance = this;
}

void TovanaUI::Toggle(bool enabled) {
    if (_uienabled == enabled) return;
    // Stored before the raise, so handlers that call IsShown already read the new value.
    _uienabled = enabled;
    UIToggleEvent.Raise(enabled);
}

bool TovanaUI::IsShown() {
    TovanaUI* ui = Instance.Get();
    return !ui || ui->_uienabled;
}
