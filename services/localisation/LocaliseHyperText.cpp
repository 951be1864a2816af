/*
 * Turns a label's tagged text into plain words with touchable areas. When the text changes, Update
 * empties the link list and marks the vertices dirty; the next mesh build strips the tags, records
 * each link as a range of vertices and turns the ranges into boxes. A click asks for the mesh
 * first, then searches the boxes for the touched point and opens that link if LinkAddress accepts
 * its target. All of this rests on four vertices per character of the output text.
 */
#include "services/localisation/LocaliseHyperText.h"

#include "services/localisation/LocalisationHandler.h"

#include "engine/core/Debug.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextGenerator.h"

#include <cctype>

using namespace engine;

// std::regex has no single-line flag; [\s\S] lets the words span line breaks.
const std::regex LocaliseHyperText::s_HrefRegex(R"(<a href=([^>\n\s]+)>([\s\S]*?)(</a>))");

namespace {
// Counts characters, not bytes, because the vertex ranges do: "é" takes two bytes in UTF-8 but is
// one character.
int CodePoints(const std::string& text) { return static_cast<int>(TextGenerator::SplitCodePoints(text).size()); }

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    for (size_t i = 0; prefix[i]; ++i)
        if (i >= text.size() || std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// local@domain.tld, without blanks, control characters or anything that could change the address.
bool IsEmailAddress(const std::string& text) {
    const size_t at = text.find('@');
    if (at == 0 || at == std::string::npos || text.find('@', at + 1) != std::string::npos) return false;
    const size_t dot = text.find('.', at);
    if (dot == std::string::npos || dot == at + 1 || dot + 1 >= text.size()) return false;
    for (unsigned char c : text)
        if (c <= 0x20 || c == 0x7F || c == ':' || c == '/' || c == '?' || c == '#' || c == '&' || c == '\\') return false;
    return true;
}
}  // namespace

std::string LocaliseHyperText::LinkAddress(const std::string& name) {
    if (StartsWithNoCase(name, "http://") || StartsWithNoCase(name, "https://")) {
        for (unsigned char c : name)
            if (c < 0x20 || c == 0x7F) return {};
        return name;
    }
    if (IsEmailAddress(name)) return "mailto:" + name;
    return {};
}

void LocaliseHyperText::SetText(const std::string& text) {
    if (text.empty()) {
        Text::SetText("");
    } else {
        std::string localised = LocalisationHandler::Localise(text);
        // An empty result leaves the text that was there before.
        if (!localised.empty()) Text::SetText(localised);
    }
    SetAllDirty();
}

void LocaliseHyperText::Start() {
    SetText(GetText());
    Reset_m_HrefInfos();
}

void LocaliseHyperText::Update() {
    // Comparing here catches a new text whichever way it was set, not just through SetText.
    if (GetText() != previousText) Reset_m_HrefInfos();
}

void LocaliseHyperText::Reset_m_HrefInfos() {
    previousText = GetText();
    m_HrefInfos.clear();
    // Without this flag the next GetOutputText would only renumber existing entries, and the list
    // just cleared would stay empty.
    isCreating_m_HrefInfos = true;
    SetVerticesDirty();
}

std::string LocaliseHyperText::GetOutputText() {
    std::string builder;
    fixedString = GetText();
    size_t index = 0, existing = 0;
    for (auto it = std::sregex_iterator(fixedString.begin(), fixedString.end(), s_HrefRegex);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& m = *it;
        builder += fixedString.substr(index, static_cast<size_t>(m.position(0)) - index);
        // For "Go <a href=x>on</a>" the builder holds "Go " at this point, so start is 3 * 4 = 12
        // and end is (3 + 2) * 4 - 1 = 19.
        const int start = CodePoints(builder) * 4;
        const int end = (CodePoints(builder) + CodePoints(m.str(2))) * 4 - 1;
        if (isCreating_m_HrefInfos) {
            m_HrefInfos.push_back(HrefInfo{start, end, m.str(1), {}});
        } else if (existing < m_HrefInfos.size()) {
            // On later builds of the same text the links come in the same order, so only the
            // ranges are refreshed and the targets stay.
            m_HrefInfos[existing].startIndex = start;
            m_HrefInfos[existing].endIndex = end;
            ++existing;
        }
        builder += m.str(2);
        index = static_cast<size_t>(m.position(0) + m.length(0));
    }
    isCreating_m_HrefInfos = false;
    builder += fixedString.substr(index);
    return builder;
}

void LocaliseHyperText::OnPopulateMesh(std::vector<UIVertex>& vertices) {
    // The base class must lay out the text without tags, so it is swapped in for that call only.
    // Were the tagged text not put back, Update would see a change and collect links from a text
    // that has none left.
    const std::string stored = text_;
    text_ = GetOutputText();
    Text::OnPopulateMesh(vertices);
    text_ = stored;
    positions.clear();
    const int count = static_cast<int>(vertices.size());
    for (HrefInfo& info : m_HrefInfos) {
        if (info.startIndex >= count) continue;
        info.boxes.clear();
        auto at = [&](int i) { return Vector2{vertices[size_t(i)].position.x, vertices[size_t(i)].position.y}; };
        Vector2 p = at(info.startIndex);
        Rect box{p.x, p.y, 0, 0};
        for (int i = info.startIndex; i < info.endIndex && i < count; ++i) {
            p = at(i);
            // A point left of the box means the words have wrapped to a new line: the finished box
            // is stored and another begun, so one link can own several.
            if (p.x < box.xMin()) {
                info.boxes.push_back(box);
                box = Rect{p.x, p.y, 0, 0};
            } else {
                // Grow to include the point.
                const float x0 = std::min(box.xMin(), p.x), y0 = std::min(box.yMin(), p.y);
                const float x1 = std::max(box.xMax(), p.x), y1 = std::max(box.yMax(), p.y);
                box = Rect::MinMaxRect(x0, y0, x1, y1);
            }
        }
        info.boxes.push_back(box);
    }
}

void LocaliseHyperText::OnPointerClick(PointerEventData& e) {
    GetMesh();  // boxes follow the current layout
    const Canvas* canvas = GetCanvas();
    const Camera* camera = canvas ? canvas->GetEventCamera() : nullptr;
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(GetRectTransform(), e.position, camera, local)) return;
    for (const HrefInfo& info : m_HrefInfos) {
        for (const Rect& box : info.boxes) {
            // A box of one line is as tall as its vertices reach; the touch counts on its edges too.
            if (local.x >= box.xMin() && local.x <= box.xMax() && local.y >= box.yMin() && local.y <= box.yMax()) {
                const std::string address = LinkAddress(info.name);
                if (address.empty()) Debug::LogWarning("Link target refused: " + info.name);
                else device::UrlOpener::OpenURL(address);
                // The first box hit ends the search, even when its target was refused.
                return;
            }
        }
    }
}
