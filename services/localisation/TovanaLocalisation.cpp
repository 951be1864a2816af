/*
 * Replaces built-in English texts with those of a language file and translates interface elements
 * from the same file. Awake keeps the first component as Instance and runs Setup, which parses the
 * JSON resource named after the system language and overwrites the tables section by section. The
 * word and panel methods search the parsed file at each call, by the given word or key or by the
 * text an element shows at that moment. Whatever is not found keeps its earlier text, so the
 * tables stay usable without a file.
 */
#include "services/localisation/TovanaLocalisation.h"

#include "platform_client/transport/TovanaError.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Resources.h"
#include "engine/device/Device.h"
#include "engine/ui/Text.h"

#include <stdexcept>

using engine::Debug;

namespace {

// Passed where the reports take a stack trace. It is a fixed name, so it tells which class
// reported but not which call.
const char* kTrace = "TovanaLocalisation";

// Entries are assigned one after the other, so a key listed twice ends up with its later value.
TovanaLocalisation::Table Make(std::initializer_list<std::pair<const char*, const char*>> entries) {
    TovanaLocalisation::Table t;
    for (auto& [k, v] : entries) t[k] = v;
    return t;
}

// A string comes out without its quotes; any other JSON value is written as JSON, so the number 30
// gives "30" and null gives "null".
std::string TextOf(const OrderedJson& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

}  // namespace

// These texts are what remains when the language file lacks a section or a key. The keys are
// matched letter for letter against the file, including case and blanks, so renaming "play again"
// here also means renaming it in each language file.
TovanaLocalisation::TovanaLocalisation()
    : RewardTexts(Make({{"jackpot", "the Jackpot!"},
                        {"goldsmall", "30 coins"},
                        {"goldmedium", "120 coins"},
                        {"goldlarge", "300 coins"},
                        {"20 Correct Answers", "20 Correct Answer"},
                        {"5 Correct Answers", "5 Correct Answers"},
                        {"15 Correct Answers", "15 Correct Answers"},
                        {"30 Correct Answers", "30 Correct Answers"}})),
      QuestionTypeTexts(Make({{"currencygoal", "Answer {0} questions. Win {1} coins{2}"},
                              {"currencygoalsingle", "Answer {0} question. Win {1} coins{2}"},
                              {"fixedreward", "Answer {0} questions. Win {1}"},
                              {"fixedrewardsingle", "Answer {0} question. Win {1}"},
                              {"singlequestion", "Answer questions to win more coins"},
                              {"revive", " to revive"},
                              {"revivereward", "I need to revive !!\nCould you help me?"}})),
      GradeTexts(Make({{"GRADE", "GRADE"}})),
      StatsTexts(Make({{"Weekly", "Weekly"},
                       {"Monthly", "Monthly"},
                       {"Quarterly", "Quarterly"},
                       {"Questions", "Questions"},
                       {"Parents", "Parents"}})),
      MenuTexts(Make({{"helptext", ""}, {"privacytext", ""}, {"supporttext", ""}})),
      ZarorurTexts(Make({{"mysteryquestions", "Start Here"}, {"Level", "Level"}, {"Math", "Math"}, {"Prog", "Coding Skills"}})),
      ErrorTexts(Make({{"Error", "Error"},
                       {"Invalid email", "Invalid email"},
                       {"Email not found", "Email not found"},
                       {"Password mismatch", "Password mismatch"},
                       {"Player exist", "Player exist"},
                       {"An error occured..", "An error occured.."},
                       {"Please check your internet connection", "Please check your internet connection"},
                       {"Please check your email", "Please check your email"},
                       {"NoServer", "Could not connect to our server"}})),
      ShopTexts(Make({{"jackpot", "20 Correct Answer"},
                      {"goldsmall", "5 Correct Answers"},
                      {"goldmedium", "15 Correct Answers"},
                      {"goldlarge", "30 Correct Answers"}})),
      ProgPanelTexts(Make({{"completed", "Code complete"},
                           {"failed", "Code incomplete"},
                           {"moveright", "MoveRight"},
                           {"moveleft", "MoveLeft"},
                           {"moveup", "MoveUp"},
                           {"movedown", "MoveDown"},
                           {"moveforward", "MoveForward"},
                           {"turnleft", "TurnLeft"},
                           {"turnright", "TurnRight"},
                           {"Try again", "Try again"},
                           {"Tutorial completed!", "Tutorial completed!"},
                           {"LevelUp", "Level up"}})),
      QuestionFlowTexts(Make({{"gameover", "GAME OVER"},
                              {"textBubble", "Fill in the bar to"},
                              {"oneQuestion", "Question"},
                              {"multiQuestions", "Questions"},
                              {"revive", "REVIVE"},
                              {"play", "PLAY"},
                              {"play again", "PLAY again"},
                              {"game unlock", "GAME UNLOCK"},
                              {"coins", "COINS"},
                              {"amazing", "AMAZING"},
                              {"Well Done!", "Well Done!"},
                              {"Quit?", "Quit?"}})) {}

// Setup uses this name unchanged as the last part of the resource path, so a language file must be
// named exactly as the device names the language.
std::string TovanaLocalisation::GetLanguage() { return engine::device::Device::GetSystemLanguage(); }

// The names returned here are also the section names looked up in the language file. Changing one
// cuts that panel off from its texts.
std::string TovanaLocalisation::GetStringFromPanelType(LocalisePanelTypes type) {
    switch (type) {
        case LocalisePanelTypes::InitialScreen: return "InitialScreen";
        case LocalisePanelTypes::SkipSignupScreen: return "SkipSignupScreen";
        case LocalisePanelTypes::SigninScreen: return "SigninScreen";
        case LocalisePanelTypes::CreateAccountScreen: return "CreateAccountScreen";
        case LocalisePanelTypes::ShopPanel: return "ShopPanel";
        case LocalisePanelTypes::RewardPanel: return "RewardPanel";
        case LocalisePanelTypes::QuestionPanel: return "QuestionPanel";
        case LocalisePanelTypes::RegisterPlayerPanel: return "RegisterPlayerPanel";
        case LocalisePanelTypes::PickPlayerPanel: return "PickPlayerPanel";
        case LocalisePanelTypes::StatsPanel: return "StatsPanel";
        case LocalisePanelTypes::UpdateUserPanel: return "UpdateUserPanel";
        case LocalisePanelTypes::MenuPanel: return "MenuPanel";
        case LocalisePanelTypes::ZarorurPanel: return "ZarorurPanel";
        case LocalisePanelTypes::ZaroRurTopics: return "ZaroRurTopics";
        case LocalisePanelTypes::Geometry: return "Geometry";
        case LocalisePanelTypes::Errors: return "Errors";
        case LocalisePanelTypes::ProgPanel: return "ProgPanel";
        case LocalisePanelTypes::QuestionFlow: return "QuestionFlow";
        case LocalisePanelTypes::SettingsPanel: return "SettingsPanel";
        case LocalisePanelTypes::FAQPanel: return "FAQPanel";
    }
    // A value without a case comes out as its number, for example 99 as "99". The switch has no
    // default, which lets a compiler warn when a new enumerator is left out.
    return std::to_string(static_cast<int>(type));
}

void TovanaLocalisation::Awake() {
    if (Instance) {
        Debug::LogWarning("Multiple instances of TovanaLocalisation detected. Removing this one.");
        engine::Destroy(this);
        // Without this return the surplus copy would go on to replace Instance and load the file a
        // second time.
        return;
    }
    Instance = engine::Ref<TovanaLocalisation>(this);
    // The word methods and both panel methods do nothing until this is set. Setup does not clear
    // it when loading fails; those methods then find no section and leave the texts alone.
    shouldLocaliseLanguage_ = true;
    Setup();
}

void TovanaLocalisation::Setup() {
    auto text = engine::Resources::LoadText("Tovana/Localisation/" + GetLanguage());
    if (!text) {
        Debug::LogWarning("Tovana Language: Failed to load language file!");
        return;
    }
    // The last argument turns parse exceptions off: malformed text comes back as a discarded
    // value, which the next test catches together with valid JSON that is no object, such as a
    // list.
    OrderedJson decoded = OrderedJson::parse(*text, nullptr, false);
    if (decoded.is_discarded() || !decoded.is_object()) {
        Debug::LogWarning("Tovana Language: Failed to decode language hashtable!");
        return;
    }
    // Stored only after both checks, so a file that cannot be used leaves languageHash_ as it was.
    languageHash_ = std::move(decoded);
    // Section and table names do not always agree: RewardTexts is filled from "ShopPanel" and
    // QuestionTypeTexts from "RewardPanel". Go by this list, not by the names, to find where a
    // text comes from.
    const std::pair<const char*, Table*> sections[] = {
        {"ShopPanel", &RewardTexts},    {"StatsPanel", &StatsTexts},       {"ZarorurPanel", &ZarorurTexts},
        {"MenuPanel", &MenuTexts},      {"PickPlayerPanel", &GradeTexts},  {"RewardPanel", &QuestionTypeTexts},
        {"Errors", &ErrorTexts},        {"ProgPanel", &ProgPanelTexts},    {"QuestionFlow", &QuestionFlowTexts}};
    for (auto& [name, table] : sections) {
        // The try is inside the loop, so a missing section is reported and the next table still
        // gets its turn.
        try {
            const OrderedJson* section = Section(&*languageHash_, name);
            if (!section) throw std::runtime_error(std::string("section ") + name + " is missing");
            LocaliseDictionary(*section, *table);
        } catch (const std::exception& e) {
            TovanaError::ThrowTovanaError("Tovana Language: Failed to localise dictionary element!", e.what(), kTrace, true);
            Debug::LogWarning(std::string("Tovana Language: Failed to localise dictionary element! Message: ") + e.what() +
                              ". Stack trace: " + kTrace);
        }
    }
}

// Null stands alike for no table, a table that is no object, an absent name and an entry that is
// no object, so callers need a single test. The pointer leads into `table` and is good only as
// long as that JSON is neither changed nor destroyed.
const OrderedJson* TovanaLocalisation::Section(const OrderedJson* table, const std::string& name) const {
    if (!table || !table->is_object()) return nullptr;
    auto it = table->find(name);
    return it != table->end() && it->is_object() ? &*it : nullptr;
}

void TovanaLocalisation::LocaliseDictionary(const OrderedJson& section, Table& table) {
    // The walk goes over the table's keys, not the section's. With a section {"Level": "Niveau",
    // "Other": "x"}, ZarorurTexts gets the new "Level", "Other" is ignored, and "Math" is reported
    // as missing but keeps its built-in text.
    for (auto& [key, value] : table) {
        auto it = section.find(key);
        if (it != section.end()) {
            value = TextOf(*it);
        } else {
            TovanaError::ThrowTovanaError("Tovana Language: Failed to localise dictionary element!", key, kTrace, true);
            Debug::LogWarning("Tovana Language: Failed to localise dictionary element: " + key);
        }
    }
}

// Hands the word back unchanged when localisation is off, the section is missing or the word is
// not in it, so the result can be shown without a check. The match is exact: "circle" does not
// find "Circle".
std::string TovanaLocalisation::ChangeGeometryQuestionText(const std::string& word) const {
    if (!shouldLocaliseLanguage_) return word;
    const OrderedJson* section = Section(LanguageTable(), "Geometry");
    if (!section) return word;
    auto it = section->find(word);
    return it != section->end() ? TextOf(*it) : word;
}

std::string TovanaLocalisation::ChangeMathTopicText(const std::string& word) const {
    if (!shouldLocaliseLanguage_) return word;
    const OrderedJson* section = Section(LanguageTable(), "ZaroRurTopics");
    // The test for an empty section only spares the search; find would lead to the same result.
    if (!section || section->empty()) return word;
    auto it = section->find(word);
    return it != section->end() ? TextOf(*it) : word;
}

// Tells whether the text shown now is a key at the top level of `table`, without changing the
// element. After a translation the element shows the translated words instead of its key, so the
// answer can turn from true to false. A null element is reported and counts as not localised.
bool TovanaLocalisation::IsUITextLocalised(const OrderedJson& table, const engine::Text* element) {
    try {
        if (!element) throw std::runtime_error("no text element");
        return table.is_object() && table.contains(element->GetText());
    } catch (const std::exception& e) {
        TovanaError::ThrowTovanaError("IsUITextLocalised: Failed to localise Text element!", e.what(), kTrace, true);
        Debug::LogWarning(std::string("IsUITextLocalised: Failed to localise Text element! Message: ") + e.what() +
                          ". Stack trace: " + kTrace);
        return false;
    }
}

// Searches the top level of the language table, whereas the panel methods first go into the
// section of their panel.
void TovanaLocalisation::LocaliseTextUI(engine::Text* element) {
    try {
        if (!element) throw std::runtime_error("no text element");
        const std::string key = element->GetText();
        const OrderedJson* table = LanguageTable();
        // Without a table the iterator is only a placeholder. The condition below tests `table`
        // first, so the placeholder is never compared.
        auto it = table ? table->find(key) : OrderedJson::const_iterator();
        if (table && it != table->end()) {
            // SetText is virtual: on a LocaliseText the translated words go through the remote
            // lookup once more before they are shown.
            element->SetText(TextOf(*it));
        } else {
            TovanaError::ThrowTovanaError("Tovana Language: Failed to localise Text element!", key, kTrace, true);
            Debug::LogWarning("Tovana Language: Failed to localise Text element: " + key);
        }
    } catch (const std::exception& e) {
        TovanaError::ThrowTovanaError("Tovana Language: Failed to localise Text element!", e.what(), kTrace, true);
        Debug::LogWarning(std::string("Tovana Language: Failed to localise Text element! Message: ") + e.what() +
                          ". Stack trace: " + kTrace);
    }
}

// The text an element shows is its key, so this suits a panel that still shows its keys. Once
// "Parents" has become "Eltern", a second pass looks for "Eltern", normally finds nothing, and
// logs it while the element stays as it is.
void TovanaLocalisation::LocaliseUIPanel(const std::vector<engine::Text*>& elements, LocalisePanelTypes type,
                                         const OrderedJson* table) {
    if (!shouldLocaliseLanguage_) return;
    const std::string typeName = GetStringFromPanelType(type);
    try {
        // A table given by the caller takes the place of the loaded one, and must likewise hold
        // its texts in a section named after the panel.
        const OrderedJson* section = Section(table ? table : LanguageTable(), typeName);
        if (!section) throw std::runtime_error("section " + typeName + " is missing");
        for (engine::Text* element : elements) {
            // A null element ends the whole pass: elements before it are already translated, those
            // after it keep their text. A key that is not found costs only its own element.
            if (!element) throw std::runtime_error("no text element");
            const std::string key = element->GetText();
            auto it = section->find(key);
            if (it != section->end()) element->SetText(TextOf(*it));
            else Debug::LogWarning("Tovana Language: Failed to localise element: " + key + " -- " + typeName);
        }
    } catch (const std::exception& e) {
        Debug::LogWarning("Tovana Language: Failed to localise langugage! " + typeName + " Message: " + e.what() +
                          ". Stack trace: " + kTrace);
    }
}

// Here the caller supplies the keys, so what the elements show does not matter and the same
// elements can be translated again, for instance with another table.
void TovanaLocalisation::LocaliseUIPanelWithDictionary(
    const std::vector<std::pair<std::string, engine::Text*>>& elements, LocalisePanelTypes type,
    const OrderedJson* table) {
    if (!shouldLocaliseLanguage_) return;
    const std::string typeName = GetStringFromPanelType(type);
    try {
        const OrderedJson* section = Section(table ? table : LanguageTable(), typeName);
        if (!section) throw std::runtime_error("section " + typeName + " is missing");
        for (auto& [key, element] : elements) {
            // As in LocaliseUIPanel, a null element stops the pass, so the pairs after it are not
            // reached; the message names the key it came with.
            if (!element) throw std::runtime_error("no text element for " + key);
            auto it = section->find(key);
            if (it != section->end()) element->SetText(TextOf(*it));
            else Debug::LogWarning("Tovana Language: Failed to localise element with key: " + key);
        }
    } catch (const std::exception& e) {
        Debug::LogWarning("Tovana Language: Failed to localise langugage! " + typeName + " Message: " + e.what() +
                          ". Stack trace: " + kTrace);
    }
}

void TovanaLocalisation::LocaliseVisualHintElement(const OrderedJson& table,
                                                   const std::vector<TovanaSettings::QuestionEntity>& entities,
                                                   std::vector<TovanaSettings::QuestionEntity>& localised) {
    (void)table;
    try {
        CopyVisualHintElement(entities, localised);
    } catch (const std::exception& e) {
        TovanaError::ThrowTovanaError("Tovana Language: Failed to localise Visual Hint element!", e.what(), kTrace, true);
        Debug::LogWarning(std::string("Tovana Language: Failed to localise Visual Hint element! Message: ") + e.what() +
                          ". Stack trace: " + kTrace);
    }
}

// Appends without clearing, so a second call with the same `localised` adds the entries again. The
// two arguments must be different vectors, because growing the one being walked would invalidate
// the loop. Each new entry is built from the name and image path alone.
void TovanaLocalisation::CopyVisualHintElement(const std::vector<TovanaSettings::QuestionEntity>& entities,
                                               std::vector<TovanaSettings::QuestionEntity>& localised) {
    for (const auto& entity : entities) localised.emplace_back(entity.Name, entity.ImagePath);
}
