/*
 * Turns a JSON hint template into UI objects under the hint panel, evaluating the template's
 * expressions against the question's variables. SetupQuestionVisual runs Build and logs what it
 * throws. Build first prepares the variables, then hands each object to BuildObject, which picks a
 * builder by the keys present and mostly finishes with CommonSteps for size, place, mirroring,
 * masking and turning. Variables are the state shared along the way: objects are built in template
 * order, and one object can change a variable that later ones read. Start has to run before a grid
 * with a path is coloured, because it sets the two grid colours.
 */
#include "questions/hints/TovanaVisualHintCreator.h"

#include "questions/driver/FloatText.h"
#include "questions/hints/TovanaParser.h"
#include "questions/hints/TovanaVisualHintGrid.h"
#include "questions/hints/TovanaVisualHintManager.h"
#include "questions/screens/GridOptionUI.h"

#include "services/localisation/TovanaLocalisation.h"

#include "platform_client/account/ITovanaSetupController.h"
#include "platform_client/facade/TovanaDLLManager.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cctype>
#include <cmath>
#include <map>
#include <sstream>

using namespace engine;

namespace {

// Gives null both for a null object and for one whose transform is not a RectTransform, so callers
// test the result before using it.
RectTransform* Rt(GameObject* go) { return go ? dynamic_cast<RectTransform*>(go->GetTransform()) : nullptr; }

// Built on getline, so an empty text gives no pieces and a trailing separator adds none: "1,2,"
// gives "1" and "2". An empty piece in the middle is kept, as in "1,,2". Callers check the piece
// count before indexing.
std::vector<std::string> Split(const std::string& s, char by) {
    std::vector<std::string> out;
    std::string piece;
    std::istringstream in(s);
    while (std::getline(in, piece, by)) out.push_back(piece);
    return out;
}

// Wraps both stoi failures, no leading number and a value outside the range of int, in a
// TovanaParserError that quotes the text. stoi reads only the leading integer, so "3.7" gives 3.
int WholeNumber(const std::string& s) {
    try {
        return std::stoi(s);
    } catch (const std::exception&) {
        throw TovanaParserError("\"" + s + "\" is not a whole number");
    }
}

// Tests that the key is present, not what it holds: a key with a null value counts. A value that
// is not an object gives false, so it can be asked about plain numbers and texts too.
bool Has(const OrderedJson& o, const char* key) { return o.is_object() && o.contains(key); }

std::string Lower(std::string s) {
    // The cast to unsigned char matters: tolower is undefined for negative values, which a plain
    // char outside ASCII can have.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// The two grid colours are not registered here; Start assigns them in code.
void TovanaVisualHintCreator::Reflect(Reflector<TovanaVisualHintCreator>& r) {
    r.Base<MonoBehaviour>();
    r.Field("ImageTemplate", &TovanaVisualHintCreator::ImageTemplate);
    r.Field("ContainerTemplate", &TovanaVisualHintCreator::ContainerTemplate);
    r.Field("TextTemplate", &TovanaVisualHintCreator::TextTemplate);
    r.Field("PieChartTemplate", &TovanaVisualHintCreator::PieChartTemplate);
    r.Field("GridTemplate", &TovanaVisualHintCreator::GridTemplate);
    r.Field("GridButtonTemplate", &TovanaVisualHintCreator::GridButtonTemplate);
    r.Field("_visualHintPanel", &TovanaVisualHintCreator::_visualHintPanel);
    r.Field("picturetype1", &TovanaVisualHintCreator::picturetype1);
    r.Field("picturetype2", &TovanaVisualHintCreator::picturetype2);
    r.Field("picturetype3", &TovanaVisualHintCreator::picturetype3);
    r.Field("picturetype4", &TovanaVisualHintCreator::picturetype4);
    r.Method("ResetPanel", &TovanaVisualHintCreator::ResetPanel);
}

void TovanaVisualHintCreator::Start() {
    // The manager holds one creator pointer, so an instance that starts later replaces this one.
    TovanaVisualHintManager::VisualHintCreator = this;
    _stdColorgridField = Color{0.53f, 0.79f, 0.97f, 1.0f};
    _highlightColorgridField = Color{0.22f, 0.5f, 0.9f, 1.0f};
}

// Looks the panel up only while the reference is unset and then keeps it. The path is relative to
// this object's own transform. Null comes back when nothing is found there.
GameObject* TovanaVisualHintCreator::GetVisualHintPanel() {
    if (!_visualHintPanel)
        if (Transform* t = GetTransform()->Find("QuestionPanel/QuestionVisualPanel/VisualHintTarget/VisualHintPanel"))
            _visualHintPanel = t->GetGameObject();
    return _visualHintPanel.Get();
}

// Uses the stored reference without searching, so it does nothing until the panel has been
// assigned or GetVisualHintPanel has found it.
void TovanaVisualHintCreator::ResetPanel() {
    GameObject* panel = _visualHintPanel.Get();
    if (!panel) return;
    Transform* t = panel->GetTransform();
    // Counting down keeps the remaining indices valid whether or not a destroyed child leaves the
    // list at once.
    for (int i = t->GetChildCount(); i-- > 0;) Destroy(t->GetChild(i)->GetGameObject());
}

// Passes 0 when active and 0.6 otherwise; without a setup controller nothing happens.
void TovanaVisualHintCreator::ChangeCanvasMatch(bool isActive) {
    if (ITovanaSetupController* root = ITovanaSetupController::Instance()) root->SetCanvasMatch(isActive ? 0.0f : 0.6f);
}

void TovanaVisualHintCreator::SetColorgridFieldColor(Image* img, Color col) {
    if (img) img->SetColor(col);
}

// Maps template names to asset paths. Several names share one picture, for example "obstacle2" and
// "hobstacle3". The table is static, so it is built once, on the first call. An unlisted name
// gives null and no asset is requested.
std::shared_ptr<Sprite> TovanaVisualHintCreator::GetSprite(const std::string& name) {
    static const std::map<std::string, std::string> table = {
        {"grid21left", "Tovana/VisualHints/GridSquareImages/Grid BW-2x1-L"},
        {"grid21right", "Tovana/VisualHints/GridSquareImages/Grid BW-2x1-R"},
        {"grid22topLeft", "Tovana/VisualHints/GridSquareImages/Grid BW-2x2-TL"},
        {"grid22topRight", "Tovana/VisualHints/GridSquareImages/Grid BW-2x2-TR"},
        {"grid22botLeft", "Tovana/VisualHints/GridSquareImages/Grid BW-2x2-BL"},
        {"grid22botRight", "Tovana/VisualHints/GridSquareImages/Grid BW-2x2-BR"},
        {"grid33topCorner", "Tovana/VisualHints/GridSquareImages/Grid BW-3x3-TC"},
        {"grid33botCorner", "Tovana/VisualHints/GridSquareImages/Grid BW-3x3-BC"},
        {"grid33midSide", "Tovana/VisualHints/GridSquareImages/Grid BW-3x3-Side"},
        {"grid33midMid", "Tovana/VisualHints/GridSquareImages/Grid BW-3x3-Mid"},
        {"grid_path", "Tovana/VisualHints/Images/grid_path"},
        {"grid_square", "Tovana/VisualHints/Images/grid_square"},
        {"checkpoint", "Tovana/VisualHints/Images/checkpoint"},
        {"movechar", "Tovana/VisualHints/Images/movechar"},
        {"mirrorline", "Tovana/VisualHints/Images/verticalMirror"},
        {"hcharacter4", "Tovana/VisualHints/Images/CodingPlayer"},
        {"obstacle1", "Tovana/VisualHints/Images/CodeObsacle01"},
        {"hobstacle1", "Tovana/VisualHints/Images/CodeObsacle01"},
        {"obstacle2", "Tovana/VisualHints/Images/CodeObsacle02"},
        {"obstacle3", "Tovana/VisualHints/Images/CodeObsacle02"},
        {"hobstacle2", "Tovana/VisualHints/Images/CodeObsacle02"},
        {"hobstacle3", "Tovana/VisualHints/Images/CodeObsacle02"},
    };
    auto it = table.find(name);
    return it == table.end() ? nullptr : Assets::Get<Sprite>(it->second);
}

// An empty name hides the picture through zero alpha and leaves its sprite alone, while a name
// missing from the table sets a null sprite and leaves the colour alone.
void TovanaVisualHintCreator::SetImageSprite(const std::string& spritename, Image* img) {
    if (!img) return;
    if (spritename.empty()) {
        img->SetColor(Color{1.0f, 1.0f, 1.0f, 0.0f});
        return;
    }
    img->SetSprite(GetSprite(spritename));
}

std::string TovanaVisualHintCreator::ChangeText(int a) {
    static const char* const words[] = {"",           "Circle",  "Triangle", "Square",   "Rectangle",
                                        "Trapezium",  "Parallelogram", "Pentagon", "Hexagon", "Octagon",
                                        "Nonagon",    "Decagon", "Cylinder", "Cone",     "Cube",
                                        "Rectangular-prism", "Sphere", "Square-pyramid"};
    // The range check must match the word list: index 0 is the empty placeholder and 17 the last
    // entry. So 3 gives "Square", while 0 and 18 both give an empty word.
    const std::string word = a >= 1 && a <= 17 ? words[a] : "";
    TovanaLocalisation* localisation = TovanaLocalisation::Instance.Get();
    // Without a localisation instance the English word is returned unchanged.
    return localisation ? localisation->ChangeGeometryQuestionText(word) : word;
}

// Names the side of the container where the pieces gather. Any other text, including the empty one
// BuildContainer passes when no alignment is given, means the upper left corner.
TextAnchor TovanaVisualHintCreator::GetContainerAlignment(const std::string& input) {
    if (input == "top") return TextAnchor::UpperCenter;
    if (input == "right") return TextAnchor::MiddleRight;
    if (input == "bottom") return TextAnchor::LowerCenter;
    if (input == "left") return TextAnchor::MiddleLeft;
    return TextAnchor::UpperLeft;
}

// Only "left" and "right" lay pieces out horizontally; the rest, no alignment included, is
// vertical. BuildContainer also uses this axis to decide which dimension is shared among the
// pieces.
GridAxis TovanaVisualHintCreator::GetContainerAxis(const std::string& input) {
    return input == "left" || input == "right" ? GridAxis::Horizontal : GridAxis::Vertical;
}

float TovanaVisualHintCreator::GetValue(const OrderedJson& input, Question& question) {
    return GetValueWithIndex(input, question, 0);
}

// A plain number ignores the index, so it is the same for each copy of a repeated object; an
// expression is evaluated with the index and may differ per copy. Texts, booleans, lists and null
// throw, which ends the build.
float TovanaVisualHintCreator::GetValueWithIndex(const OrderedJson& input, Question& question, int index) {
    if (input.is_number()) return input.get<float>();
    if (input.is_object()) return TovanaParser::GetFloatFromHashtable(input, question, index);
    throw TovanaParserError("a number or an expression was expected, found " + input.dump());
}

// A number deliberately gives an empty text instead of an error. CommonSteps relies on this to
// tell numeric positions from written ones, and BuildGrid to treat a numeric path list as no path.
std::string TovanaVisualHintCreator::GetStringValue(const OrderedJson& input, Question& question) {
    if (input.is_string()) return input.get<std::string>();
    if (input.is_number()) return {};
    if (input.is_object()) return TovanaParser::GetStringFromHashtable(input, question, 0);
    throw TovanaParserError("a text was expected, found " + input.dump());
}

// Unlike GetStringValue, this formats numbers as text and evaluates an expression object as a
// number, not as a text. Other kinds fall back to their JSON form, so true becomes "true".
std::string TovanaVisualHintCreator::GetText(const OrderedJson& input, Question& question) {
    if (input.is_number()) return FloatText::Of(input.get<float>());
    if (input.is_object()) return FloatText::Of(TovanaParser::GetFloatFromHashtable(input, question, 0));
    if (input.is_string()) return input.get<std::string>();
    return input.dump();
}

bool TovanaVisualHintCreator::IsMath() const {
    // With no facade the subject type is looked up for an empty subject name.
    TovanaDLLManager* facade = TovanaDLLManager::GetInstance();
    return Subject::GetSubjectType(facade ? facade->GetCurrentPlayerSubject() : std::string()) ==
           Subject::SubjectType::Math;
}

// A missing template throws, which stops the build. The copy is switched on explicitly, so a
// template may itself be kept inactive. A null parent leaves the copy without one.
GameObject* TovanaVisualHintCreator::Copy(GameObject* templ, GameObject* parent) {
    if (!templ) throw TovanaParserError("a hint template object is missing");
    GameObject* made = Instantiate(templ, parent ? parent->GetTransform() : nullptr);
    made->SetActive(true);
    return made;
}

// ---------------------------------------------------------------- the build

void TovanaVisualHintCreator::SetupQuestionVisual(const OrderedJson& questionHash, Question& question,
                                                  const TovanaSettings*, const EntityList*, const EntityList*,
                                                  const EntityList*, const EntityList*, const EntityList*,
                                                  const EntityList*, const EntityList*) {
    std::vector<std::string> added;
    try {
        Build(questionHash, question, added);
        // The helper variables leave the question once the build is done. addVar refuses names
        // that already exist, so if they stayed, building the same question again would throw at
        // "portrait".
        for (const auto& name : added) question.varVals.erase(name);
    } catch (const std::exception& e) {
        Debug::LogError(std::string(e.what()) + ". stacktrace: ");
    }
}

// Prepares the variables in a fixed order, swap, then panel values, then the template's own, so
// that each later step can use the earlier ones in its expressions. Names added on the way are
// collected in added for SetupQuestionVisual to remove.
void TovanaVisualHintCreator::Build(const OrderedJson& hash, Question& question, std::vector<std::string>& added) {
    GameObject* panel = GetVisualHintPanel();
    RectTransform* panelRect = Rt(panel);
    // With no panel the size is a default Rect, and "pheight" and "pwidth" are taken from that.
    const Rect size = panelRect ? panelRect->GetRect() : Rect{};
    // Questions tagged "height", in any letter case, get nothing built here and no variables
    // added.
    if (Lower(question.tag) == "height") return;
    auto& vars = question.varVals;
    if (Has(hash, "swap")) {
        const OrderedJson& names = hash.at("swap");
        const std::string a = names.at(0).get<std::string>(), b = names.at(1).get<std::string>();
        // at() throws when either variable is missing, so both must exist already. Swapping first
        // lets the template's later expressions see the exchanged values.
        std::swap(vars.at(a), vars.at(b));
    }
    auto addVar = [&](const std::string& name, const std::string& value) {
        // Refusing duplicates protects the question's own variables: a name that was overwritten
        // here would afterwards be erased along with the helpers.
        if (vars.find(name) != vars.end()) throw TovanaParserError("the question already has \"" + name + "\"");
        vars[name] = value;
        added.push_back(name);
    };
    addVar("portrait", "1");
    addVar("pheight", FloatText::Of(size.height));
    addVar("pwidth", FloatText::Of(size.width));
    if (Has(hash, "vars")) {
        for (const auto& v : hash.at("vars")) {
            // A condition of zero or less skips the entry. A later expression that uses the
            // skipped name will not find it among the added variables.
            if (Has(v, "condition") && GetValue(v.at("condition"), question) <= 0.0f) continue;
            const std::string name = v.at("name").get<std::string>();
            const OrderedJson& value = v.at("value");
            if (value.is_string()) {
                std::string text = GetStringValue(value, question);
                if (text.find('"') != std::string::npos) text.erase(0, 1);
                addVar(name, text);
                continue;
            }
            // The fraction is cut off towards zero, so 7.9 is stored as "7".
            int n = int(GetValue(value, question));
            if (!Has(v, "array")) {
                addVar(name, std::to_string(n));
                continue;
            }
            // Breaks the number into parts, largest divisor first, carrying the remainder on. With
            // value 347, name "d" and array "100,10,1", d100 is 3 with 47 left, d10 is 4 with 7
            // left, and d1 is 7. The piece is appended to the name exactly as written, so spaces
            // in the list would end up in the name.
            for (const std::string& piece : Split(v.at("array").get<std::string>(), ',')) {
                const int d = WholeNumber(piece);
                // A zero divisor would make the division below undefined; it stores "0" instead
                // and leaves the remainder untouched.
                if (d == 0) {
                    addVar(name + piece, "0");
                    continue;
                }
                addVar(name + piece, std::to_string(n / d));
                n = n % d;
            }
        }
    }
    if (Has(hash, "objects"))
        for (const auto& o : hash.at("objects")) {
            if (Has(o, "condition") && GetValue(o.at("condition"), question) <= 0.0f) continue;
            BuildObject(o, question, panel);
            // Runs after the object is built, so the object itself still sees the old value and
            // the objects after it can use the new one. Only the first entry of the list is read,
            // and an object skipped by its condition does not reach this step.
            if (Has(o, "setval")) {
                const OrderedJson& first = o.at("setval").at(0);
                TovanaParser::SetVarValue(vars, first.at("value").get<std::string>(), GetValue(first.at("set"), question));
            }
        }
}

// The first matching key decides, so the order of the tests is part of the template format: an
// object with both "pie" and "text" becomes a pie. The builder fills the copy first, and
// CommonSteps then sizes and places it.
void TovanaVisualHintCreator::BuildObject(const OrderedJson& o, Question& question, GameObject* panel) {
    if (Has(o, "pie")) {
        GameObject* made = Copy(PieChartTemplate.Get(), panel);
        BuildPie(o, question, made);
        CommonSteps(o, question, made, panel, false);
    } else if (Has(o, "contents")) {
        GameObject* made = Copy(ContainerTemplate.Get(), panel);
        BuildContainer(o, question, made);
        CommonSteps(o, question, made, panel, false);
    } else if (Has(o, "text")) {
        GameObject* made = Copy(TextTemplate.Get(), panel);
        BuildText(o, question, made);
        CommonSteps(o, question, made, panel, true);
    } else if (Has(o, "count") && int(std::ceil(GetValue(o.at("count"), question))) >= 2) {
        // The count is rounded up, so 1.2 already makes two copies. A count of one or less does
        // not come here but falls through to the grid or single image. CommonSteps is not called,
        // because size, place and turn are evaluated per copy.
        BuildRepeated(o, question, panel, int(std::ceil(GetValue(o.at("count"), question))));
    } else if (Has(o, "rows") && Has(o, "columns")) {
        GameObject* made = Copy(GridTemplate.Get(), panel);
        BuildGrid(o, question, made);
        CommonSteps(o, question, made, panel, false);
    } else {
        GameObject* made = Copy(ImageTemplate.Get(), panel);
        Image* image = made->GetComponentInChildren<Image>(true);
        if (Has(o, "image")) SetImageSprite(GetText(o.at("image"), question), image);
        if (Has(o, "sliced") && GetValue(o.at("sliced"), question) > 0.0f && image) image->SetType(ImageType::Sliced);
        CommonSteps(o, question, made, panel, false);
    }
}

// The order matters: the size is settled first because masking works from it. A template key that
// is absent leaves the copied template's own value in place.
void TovanaVisualHintCreator::CommonSteps(const OrderedJson& o, Question& question, GameObject* made, GameObject* panel,
                                          bool isText) {
    if (panel) made->GetTransform()->SetParent(panel->GetTransform(), false);
    if (Has(o, "name")) made->SetName(GetText(o.at("name"), question));
    RectTransform* rt = Rt(made);
    const Rect panelSize = Rt(panel) ? Rt(panel)->GetRect() : Rect{};
    const bool math = IsMath();
    Vector2 size = rt ? rt->GetSizeDelta() : Vector2{};
    // In math the panel's size replaces the template's number, and the "width" and "height" keys
    // only switch this on; their expressions are not evaluated here.
    if (Has(o, "width")) size.x = math ? panelSize.width : GetValue(o.at("width"), question);
    if (Has(o, "height")) size.y = math ? panelSize.height : GetValue(o.at("height"), question);
    if (rt) rt->SetSizeDelta(size);
    if (Has(o, "x") && Has(o, "y") && rt) {
        // Numbers come back as empty texts, which selects the numeric branch. If both are texts,
        // they are read as pairs: x takes the first part of its text and y the second part of its
        // own, so "40,25" in both places the object at 40, 25.
        const std::string xs = GetStringValue(o.at("x"), question), ys = GetStringValue(o.at("y"), question);
        if (xs.empty() || ys.empty()) {
            rt->SetAnchoredPosition({GetValue(o.at("x"), question), GetValue(o.at("y"), question)});
        } else {
            const auto xp = Split(xs, ','), yp = Split(ys, ',');
            if (xp.empty() || yp.size() < 2) throw TovanaParserError("a position needs two parts");
            rt->SetAnchoredPosition({float(WholeNumber(xp[0])), float(WholeNumber(yp[1]))});
        }
    }
    if (Has(o, "flip") || Has(o, "flipv")) {
        // A scale of -1 mirrors along that axis. The key must evaluate above zero to have an
        // effect; a zero keeps the normal direction.
        const float fx = Has(o, "flip") && GetValue(o.at("flip"), question) > 0.0f ? -1.0f : 1.0f;
        const float fy = Has(o, "flipv") && GetValue(o.at("flipv"), question) > 0.0f ? -1.0f : 1.0f;
        made->GetTransform()->SetLocalScale({fx, fy, 1.0f});
    }
    for (const char* key : {"mask", "maskv"}) {
        if (!Has(o, key) || !rt) continue;
        const float amount = GetValue(o.at(key), question);
        // The character after "mask" tells the two keys apart: the end of the text means the
        // horizontal mask, a "v" the vertical one.
        const bool horizontal = key[4] == '\0';
        if (made->GetTransform()->GetChildCount() > 0)
            if (auto* child = dynamic_cast<RectTransform*>(made->GetTransform()->GetChild(0))) {
                // Equal minimum and maximum anchors detach the child's size from its parent's. The
                // child keeps the full size while the parent shrinks below, so the picture is cut
                // off and not squeezed.
                const Vector2 anchor = horizontal ? Vector2{0.0f, 0.5f} : Vector2{0.5f, 0.0f};
                child->SetAnchorMin(anchor);
                child->SetAnchorMax(anchor);
                child->SetSizeDelta(size);
                child->SetLocalPosition({0.0f, 0.0f, 0.0f});
            }
        if (RectMask2D* mask = made->GetComponent<RectMask2D>()) mask->SetEnabled(true);
        else made->AddComponent<RectMask2D>();
        // The amount is a fraction of the full size, with one unit added each way. For a size of
        // 200 by 100 and an amount of 0.5, a horizontal mask gives 101 by 101 and a vertical one
        // 201 by 51.
        rt->SetSizeDelta(horizontal ? Vector2{amount * size.x + 1.0f, size.y + 1.0f}
                                    : Vector2{size.x + 1.0f, amount * size.y + 1.0f});
    }
    if (Has(o, "rotate")) {
        // Moves the turning point to the middle of the bottom edge, so a picture swings about its
        // foot. Text keeps its template's pivot.
        if (!isText && rt) rt->SetPivot({0.5f, 0.0f});
        made->GetTransform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, GetValue(o.at("rotate"), question)));
    }
}

// Accepts a plain fraction, a value1 and value2 pair, or an expression giving a fraction. A pair
// of 3 and 4 gives 270 degrees, so the first slice fills 0.75 and the second the remaining 0.25.
// Images beyond the first two are left as they are.
void TovanaVisualHintCreator::BuildPie(const OrderedJson& o, Question& question, GameObject* made) {
    const OrderedJson& pie = o.at("pie");
    float v = 0.0f;
    if (pie.is_number()) v = pie.get<float>() * 360.0f;
    else if (Has(pie, "value1"))
        v = GetValue(pie.at("value1"), question) * 360.0f / GetValue(pie.at("value2"), question);
    else v = GetValue(pie, question) * 360.0f;
    std::vector<Image*> slices = made->GetComponentsInChildren<Image>(true);
    const float angles[2] = {v, 360.0f - v};
    for (size_t i = 0; i < slices.size() && i < 2; ++i) {
        slices[i]->SetType(ImageType::Filled);
        slices[i]->SetFillMethod(FillMethod::Radial360);
        slices[i]->SetFillAmount(angles[i] / 360.0f);
    }
}

// Fills the container with pieces and derives the cell size from the space along the layout axis.
// The cell size is set again after each item from the running total of slots, so the last item's
// pass decides it for the whole container.
void TovanaVisualHintCreator::BuildContainer(const OrderedJson& o, Question& question, GameObject* made) {
    const OrderedJson& contents = o.at("contents");
    GridLayoutGroup* grid = made->GetComponentInChildren<GridLayoutGroup>(true);
    const std::string alignment = Has(contents, "alignment") ? contents.at("alignment").get<std::string>() : "";
    const GridAxis axis = GetContainerAxis(alignment);
    if (grid) {
        grid->SetChildAlignment(GetContainerAlignment(alignment));
        grid->SetStartAxis(axis);
    }
    float total = 0.0f;
    for (const auto& item : contents.at("objects")) {
        std::shared_ptr<Sprite> sprite = Has(item, "image") ? GetSprite(GetText(item.at("image"), question)) : nullptr;
        const int count = int(std::ceil(GetValue(item.at("count"), question)));
        const int max = Has(item, "max") ? int(GetValue(item.at("max"), question)) : 0;
        // "max" reserves room without making pieces: a count of 3 with a max of 5 creates three
        // pieces, sized as if five had to fit. Both can be expressions.
        const int slots = std::max(count, max);
        float aspect = 1.0f;
        float D = 0.0f;
        // D is the length shared out along the axis, and aspect converts a piece's share into its
        // other dimension. That is width over height for a vertical layout and height over width
        // for a horizontal one. Without a usable sprite it stays 1, which gives square pieces. The
        // matching "height" or "width" key is required, since at() throws without it.
        if (axis == GridAxis::Vertical) {
            if (Has(item, "image") && sprite && sprite->size.y != 0.0f) aspect = sprite->size.x / sprite->size.y;
            D = GetValue(o.at("height"), question);
        } else {
            if (Has(item, "image") && sprite && sprite->size.x != 0.0f) aspect = sprite->size.y / sprite->size.x;
            D = GetValue(o.at("width"), question);
        }
        // Pieces go under the layout group's object when there is one, otherwise directly under
        // the copied container.
        for (int i = 0; i < count; ++i) {
            const bool text = Has(item, "text");
            GameObject* piece = Copy(text ? TextTemplate.Get() : ImageTemplate.Get(), grid ? grid->GetGameObject() : made);
            if (Has(item, "name")) piece->SetName(GetText(item.at("name"), question));
            if (text) {
                if (Text* t = piece->GetComponentInChildren<Text>(true)) t->SetText(GetText(item.at("text"), question));
            } else if (Image* image = piece->GetComponentInChildren<Image>(true)) {
                image->SetSprite(sprite);
                // Only the image component is disabled; the piece itself stays in the container.
                if (Has(item, "hide") && GetValue(item.at("hide"), question) > 0.0f) image->SetEnabled(false);
            }
        }
        total += float(slots);
        // Without a layout group there is no cell to size, and a total of zero would make the
        // division below meaningless.
        if (!grid || total <= 0.0f) continue;
        const float share = D / total;
        // Square cells ignore the picture's aspect and are not checked against the other
        // dimension.
        if (Has(o, "square") && GetValue(o.at("square"), question) > 0.0f) {
            grid->SetCellSize({share, share});
            continue;
        }
        // Fits the piece into the other dimension and shrinks both sides together. Example,
        // vertical: height 300 over 5 slots gives a share of 60, and a 200 by 100 sprite has
        // aspect 2, so the wanted width is 120. With only 90 available, main is 90 and cross is 60
        // * 90 / 120 = 45, which keeps the 2 to 1 shape.
        const float e = share * aspect;
        const float S = axis == GridAxis::Vertical ? GetValue(o.at("width"), question) : GetValue(o.at("height"), question);
        const float main = std::min(e, S);
        const float cross = share * (S < e ? S / e : 1.0f);
        grid->SetCellSize(axis == GridAxis::Vertical ? Vector2{main, cross} : Vector2{cross, main});
    }
}

void TovanaVisualHintCreator::BuildText(const OrderedJson& o, Question& question, GameObject* made) {
    Text* text = made->GetComponentInChildren<Text>(true);
    if (!text) return;
    text->SetText(GetText(o.at("text"), question));
    if (Has(o, "size")) {
        const int size = int(GetValue(o.at("size"), question));
        // Best fit would choose its own font size, so it is switched off when the template gives
        // one. A size of zero or less keeps the template's settings.
        if (size > 0) {
            text->SetFontSize(size);
            text->SetResizeTextForBestFit(false);
        }
    }
    if (Has(o, "txalign")) {
        // Must be a plain JSON text; another kind throws. An unknown word keeps the template's
        // alignment.
        const std::string align = o.at("txalign").get<std::string>();
        if (align == "left") text->SetAlignment(TextAnchor::MiddleLeft);
        else if (align == "center") text->SetAlignment(TextAnchor::MiddleCenter);
        else if (align == "right") text->SetAlignment(TextAnchor::MiddleRight);
    }
}

// Passes the copy's index to the size, position and turn expressions, so each copy can differ.
// Image, name and mirroring are evaluated without it. Size needs both "width" and "height", and
// position both "x" and "y"; with one of a pair missing, the template's value stays.
void TovanaVisualHintCreator::BuildRepeated(const OrderedJson& o, Question& question, GameObject* panel, int n) {
    for (int i = 0; i < n; ++i) {
        GameObject* made = Copy(ImageTemplate.Get(), panel);
        if (Has(o, "image")) SetImageSprite(GetText(o.at("image"), question), made->GetComponentInChildren<Image>(true));
        if (Has(o, "name")) made->SetName(GetText(o.at("name"), question));
        RectTransform* rt = Rt(made);
        if (rt && Has(o, "width") && Has(o, "height"))
            rt->SetSizeDelta({GetValueWithIndex(o.at("width"), question, i), GetValueWithIndex(o.at("height"), question, i)});
        if (rt && Has(o, "x") && Has(o, "y"))
            rt->SetAnchoredPosition({GetValueWithIndex(o.at("x"), question, i), GetValueWithIndex(o.at("y"), question, i)});
        if (Has(o, "flip") || Has(o, "flipv")) {
            const float fx = Has(o, "flip") && GetValue(o.at("flip"), question) > 0.0f ? -1.0f : 1.0f;
            const float fy = Has(o, "flipv") && GetValue(o.at("flipv"), question) > 0.0f ? -1.0f : 1.0f;
            made->GetTransform()->SetLocalScale({fx, fy, 1.0f});
        }
        if (Has(o, "rotate")) {
            if (rt) rt->SetPivot({0.5f, 0.0f});
            made->GetTransform()->SetLocalRotation(
                Quaternion::Euler(0.0f, 0.0f, GetValueWithIndex(o.at("rotate"), question, i)));
        }
    }
}

// Lays out the cells, then marks those on the path. "spacing", "height", "width" and "pathlist"
// must be present whatever the mode, because each is read with at().
void TovanaVisualHintCreator::BuildGrid(const OrderedJson& o, Question& question, GameObject* made) {
    GridLayoutGroup* layout = made->GetComponentInChildren<GridLayoutGroup>(true);
    const std::string name = Has(o, "name") ? GetText(o.at("name"), question) : "";
    const float s = GetValue(o.at("spacing"), question);
    if (layout) layout->SetSpacing({s, s});
    const float H = GetValue(o.at("height"), question);
    int R = 0, C = 0;
    if (name == "colorgrid") {
        // A colour grid takes its size from the question's "gridsize" variable, columns first:
        // "5x4" means 5 columns and 4 rows. The template's own rows and columns are ignored.
        const auto parts = Split(TovanaParser::GetStringVarValue(question.varVals, "gridsize"), 'x');
        if (parts.size() < 2) throw TovanaParserError("\"gridsize\" needs columns x rows");
        C = WholeNumber(parts[0]);
        R = WholeNumber(parts[1]);
    } else {
        R = int(GetValue(o.at("rows"), question));
        C = int(GetValue(o.at("columns"), question));
    }
    const float W = GetValue(o.at("width"), question);
    ITovanaSetupController* controller = ITovanaSetupController::Instance();
    const bool portraitMath = controller && controller->IsPortraitMode && IsMath();
    Vector2 cell;
    if (portraitMath) {
        const Rect p = Rt(GetVisualHintPanel()) ? Rt(GetVisualHintPanel())->GetRect() : Rect{};
        const float w = p.width - 20.0f, h = p.height - 20.0f;
        cell = R == 1 ? Vector2{w, h / float(C)} : Vector2{w / float(C), h / float(R)};
    } else {
        // Takes one gap more than there are cells from each dimension before dividing. A width of
        // 210 with spacing 2 and 4 columns leaves 200, so cells are 50 wide.
        cell = {(W - (s + s * float(C))) / float(C), (H - (s + s * float(R))) / float(R)};
    }
    if (layout) layout->SetCellSize(cell);
    TovanaVisualHintGrid* grid = made->GetComponentInChildren<TovanaVisualHintGrid>(true);
    if (grid) {
        grid->cellSize = cell.x;
        grid->spacing = s;
    }
    // Steps are "column,row" pairs counted from zero and separated by semicolons: "0,0;1,0" starts
    // in the first cell and moves one column on. A step with fewer than two parts throws before
    // any cell is made.
    const std::string pathlist = GetStringValue(o.at("pathlist"), question);
    std::vector<std::pair<int, int>> steps;
    if (!pathlist.empty())
        for (const std::string& step : Split(pathlist, ';')) {
            const auto parts = Split(step, ',');
            if (parts.size() < 2) throw TovanaParserError("a path step needs a column and a row");
            steps.emplace_back(WholeNumber(parts[0]), WholeNumber(parts[1]));
        }
    // Has to come before the cells, since the loop below writes into path by step number.
    if (grid) grid->SetupGrid(int(steps.size()));
    const bool math = IsMath();
    GameObject* holder = layout ? layout->GetGameObject() : made;
    // Cells are created row by row; i is the row and j the column, while a step stores the column
    // first.
    for (int i = 0; i < R; ++i)
        for (int j = 0; j < C; ++j) {
            GameObject* cellObject = Copy(GridButtonTemplate.Get(), holder);
            if (GridOptionUI* look = cellObject->GetComponentInChildren<GridOptionUI>(true))
                look->SetOptionUI((i + j) % 2 == 0, math);
            if (Button* button = cellObject->GetComponentInChildren<Button>(true))
                button->SetEnabled(name == "gridbuttons" || name == "colorgrid" || name == "graph");
            // Without a path the cells keep the look just set, and neither colours nor pictures
            // are applied.
            if (steps.empty()) continue;
            Image* image = cellObject->GetComponent<Image>();
            bool marked = false;
            // Checks each step without stopping at the first match, because a path may cross a
            // cell twice and each of those steps needs its entry in path. A step outside the grid
            // matches no cell, so its entry is not written here.
            for (size_t k = 0; k < steps.size(); ++k) {
                if (steps[k].first != j || steps[k].second != i) continue;
                if (grid) grid->path[k] = Vector2{float(j), float(i)};
                marked = true;
            }
            if (marked) {
                // A colour grid is always coloured, even if the template names pictures. Other
                // grids use the picture when given and fall back to the colour.
                if (Has(o, "pathimage") && name != "colorgrid") SetImageSprite(GetText(o.at("pathimage"), question), image);
                else SetColorgridFieldColor(image, _highlightColorgridField);
            } else {
                if (Has(o, "terrainimage") && name != "colorgrid")
                    SetImageSprite(GetText(o.at("terrainimage"), question), image);
                else SetColorgridFieldColor(image, _stdColorgridField);
            }
        }
}
