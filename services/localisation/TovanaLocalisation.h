#pragma once
#include "platform_client/account/TovanaSettings.h"
#include "platform_client/transport/JsonRecord.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Text;
}

// The older localisation: one text resource per device system language ("Tovana/Localisation/English")
// over built-in English tables, word lookups for geometry names and maths-lab topics, and panel-wide
// replacement of texts. Only the error texts and the geometry lookup have readers.
class TovanaLocalisation : public engine::MonoBehaviour {
public:
    // Sections of the resource file, looked up by the value's name.
    enum class LocalisePanelTypes {
        InitialScreen = 0, SkipSignupScreen = 1, SigninScreen = 2, CreateAccountScreen = 3, ShopPanel = 4,
        RewardPanel = 5, QuestionPanel = 6, RegisterPlayerPanel = 7, PickPlayerPanel = 8, StatsPanel = 9,
        UpdateUserPanel = 10, MenuPanel = 11, ZarorurPanel = 12, ZaroRurTopics = 13, Geometry = 14, Errors = 15,
        ProgPanel = 16, QuestionFlow = 19, SettingsPanel = 20, FAQPanel = 21
    };
    using Table = TextMap<std::string>;

    static inline engine::Ref<TovanaLocalisation> Instance;

    Table RewardTexts, QuestionTypeTexts, GradeTexts, StatsTexts, MenuTexts, ZarorurTexts, ErrorTexts, ShopTexts,
        ProgPanelTexts, QuestionFlowTexts;

    static void Reflect(engine::Reflector<TovanaLocalisation>& r) { r.Base<engine::MonoBehaviour>(); }

    TovanaLocalisation();

    // On once set-up has started; every lookup returns its input unchanged while off.
    bool GetShouldLocaliseLanguage() const { return shouldLocaliseLanguage_; }
    void SetShouldLocaliseLanguage(bool v) { shouldLocaliseLanguage_ = v; }

    // The word's text in section "Geometry" ("ZaroRurTopics", which must be non-empty); else the word.
    std::string ChangeGeometryQuestionText(const std::string& word) const;
    std::string ChangeMathTopicText(const std::string& word) const;
    // The engine's name of the device's system language ("English"); it names the resource file.
    static std::string GetLanguage();
    static std::string GetStringFromPanelType(LocalisePanelTypes type);
    // For every key already in `table`: the section's text when it holds the key, else a client error with
    // the key as details; the key keeps its default. Keys the table lacks are never added.
    void LocaliseDictionary(const OrderedJson& section, Table& table);
    // Whether `table` holds the element's current text as a key (false, with a client error, on a failure).
    static bool IsUITextLocalised(const OrderedJson& table, const engine::Text* element);
    // The element's text replaced by the language table's top-level entry of the same key.
    void LocaliseTextUI(engine::Text* element);
    // Each element whose text is a key of the type's section gets the section's text; `table` defaults to
    // the loaded language table. A failure stops the loop after a warning.
    void LocaliseUIPanel(const std::vector<engine::Text*>& elements, LocalisePanelTypes type,
                         const OrderedJson* table = nullptr);
    void LocaliseUIPanelWithDictionary(const std::vector<std::pair<std::string, engine::Text*>>& elements,
                                       LocalisePanelTypes type, const OrderedJson* table = nullptr);
    // Appends a copy (same Name and ImagePath) of every entity to `localised`; no text changes.
    void LocaliseVisualHintElement(const OrderedJson& table, const std::vector<TovanaSettings::QuestionEntity>& entities,
                                   std::vector<TovanaSettings::QuestionEntity>& localised);
    void CopyVisualHintElement(const std::vector<TovanaSettings::QuestionEntity>& entities,
                               std::vector<TovanaSettings::QuestionEntity>& localised);

    // The decoded resource file (sections of key to text); null before set-up loaded one.
    const OrderedJson* LanguageTable() const { return languageHash_ ? &*languageHash_ : nullptr; }

    static void ResetStatics() { Instance = engine::Ref<TovanaLocalisation>(); }

protected:
    void Awake() override;

private:
    void Setup();
    const OrderedJson* Section(const OrderedJson* table, const std::string& name) const;
    bool shouldLocaliseLanguage_ = false;
    std::optional<OrderedJson> languageHash_;  // _languageHash
};
