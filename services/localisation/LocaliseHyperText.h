#pragma once
#include "engine/core/Rect.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/Text.h"

#include <regex>
#include <string>
#include <vector>

// A localising label whose text may hold links (<a href=TARGET>words</a>): the words are shown without
// the tags and a touch on them opens the target. Only web addresses (http, https) and e-mail addresses
// are opened; anything else is refused with a warning.
class LocaliseHyperText : public engine::Text, public engine::IPointerClickHandler {
public:
    struct HrefInfo {
        int startIndex = 0;  // first vertex of the link's words (4 per character of the output text)
        int endIndex = 0;    // last vertex
        std::string name;    // the link target
        std::vector<engine::Rect> boxes;  // one per line the words cover, in the element's local space
    };

    static const std::regex s_HrefRegex;

    std::string fixedString;    // the text (with tags) last turned into output text
    std::string previousText;   // the text the links were last collected for
    bool isCreating_m_HrefInfos = true;
    std::vector<HrefInfo> m_HrefInfos;
    std::vector<engine::Vector2> positions;

    static void Reflect(engine::Reflector<LocaliseHyperText>& r) { r.Base<engine::Text>(); }

    // As LocaliseText: empty stays empty, anything else goes through LocalisationHandler::Localise.
    void SetText(const std::string& text) override;
    // The text without the link tags, in which the links' indices count.
    std::string GetOutputText();
    void Reset_m_HrefInfos();
    void OnPointerClick(engine::PointerEventData& e) override;
    // Where a link target goes: an http(s) address as it is, an e-mail address as "mailto:" + it, else "".
    static std::string LinkAddress(const std::string& name);

protected:
    void Start() override;
    void Update() override;
    void OnPopulateMesh(std::vector<engine::UIVertex>& vertices) override;
};
