#pragma once
#include "engine/ui/Text.h"

// A label that shows the remote text of whatever key it is given, or the text itself when it is no key.
class LocaliseText : public engine::Text {
public:
    static void Reflect(engine::Reflector<LocaliseText>& r) { r.Base<engine::Text>(); }

    // Empty stays empty; anything else goes through LocalisationHandler::Localise. Marks mesh and layout.
    void SetText(const std::string& text) override;

protected:
    // The key placed in the scene becomes its text.
    void Start() override;
};
