#include "accounts/login/TovanaGrownUPDynamicText.h"

#include "platform_client/facade/TovanaDLLManager.h"

void TovanaGrownUPDynamicText::UpdateText(const std::string& key) {
    engine::Text* t = dynamicText.Get();
    if (!t) return;
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    t->SetText(facade ? facade->LocalizeText(key) : key);
}
