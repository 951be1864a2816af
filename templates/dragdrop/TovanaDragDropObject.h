#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/CanvasGroup.h"

#include <string>

// One slot or tile of a drag-drop template: its role flags, the texts of its entry and the layers that show
// them. Every setter skips a layer the template file left unset.
class TovanaDragDropObject : public engine::MonoBehaviour {
public:
    bool isQuestion = false;  // a slot that needs a tile: only these take drops
    bool isOption = false;    // a tile: only these can be dragged
    bool isCorrect = false;
    engine::Ref<engine::GameObject> droppedObject;
    std::string textMeshData, textValueData, indexData;
    engine::Ref<engine::GameObject> ParticleEffectObject;  // hidden whenever the object is enabled
    engine::Ref<engine::GameObject> ParentImage;
    engine::Ref<engine::GameObject> upperParentPanel, upperParentImage, upperParentText;
    engine::Ref<engine::GameObject> basePanel, baseImage, baseText, baseQuestionMarkImage;
    std::string questiontext, questionhint, optiontext, optionValue;
    engine::Ref<engine::GameObject> questionText, optionText;
    engine::Ref<engine::CanvasGroup> optionHint;

    static void Reflect(engine::Reflector<TovanaDragDropObject>& r);

    bool GetIsQuestionType() const { return isQuestion; }
    void SetIsQuestionType(bool b) { isQuestion = b; }
    bool GetIsOptionType() const { return isOption; }
    void SetIsOptionType(bool b) { isOption = b; }
    bool GetCorrectOption() const { return isCorrect; }
    void SetCorrectOption(bool b) { isCorrect = b; }
    const std::string& GetTextMeshString() const { return textMeshData; }
    const std::string& GetTextValue() const { return textValueData; }
    const std::string& GetIndexNumber() const { return indexData; }
    // Keeps the three texts and shows the value in the base text.
    void SetDragDropData(const std::string& textMeshSpriteString, const std::string& textValueString,
                         const std::string& indexDataString);
    void SetBaseImageSprite(const std::string& str);
    void SetUpperImageSprite(const std::string& str);
    void SetUpperTextValue(const std::string& textValue);
    void SetBasePanelEnable(bool b) { Show(basePanel, b); }
    void SetBaseImageEnable(bool b) { Show(baseImage, b); }
    void SetBaseTextEnable(bool b) { Show(baseText, b); }
    void SetBaseQuestionMarkEnable(bool b) { Show(baseQuestionMarkImage, b); }
    void SetUpperParentPanelEnable(bool b) { Show(upperParentPanel, b); }
    void SetUpperParentImageEnable(bool b) { Show(upperParentImage, b); }
    void SetUpperParentTextEnable(bool b) { Show(upperParentText, b); }
    void SetQuestionTextEnable(bool b) { Show(questionText, b); }
    // The text layers of the text slots and tiles.
    void SetQuestionText(const std::string& s);
    void SetQuestionTextData(const std::string& text, const std::string& hint, const std::string& index);
    void SetOptionText(const std::string& s);
    void SetOptionTextData(const std::string& text, const std::string& index);
    void SetOptionHintText(const std::string& s);
    void SetOptionHintAlpha(float f);
    float GetOptionHintAlpha() const;
    void SetOptionTextEnable(bool b) { Show(optionText, b); }
    void SetDragParentImageEnable(bool b);
    // Alpha of the base panel's canvas group: the slot's base alpha.
    void SetBaseDropSlotCanvasGroupValue(float f);
    float GetBaseDropSlotCanvasGroupValue() const;
    void SetParentObjectSprite(engine::Vector2 size);
    // When a tile lies here: its close animation 1 s from now after `time`; then the same for this object.
    void disableDroppedObject(float time);
    void enableparticleFx();

protected:
    void OnEnable() override;

private:
    static void Show(const engine::Ref<engine::GameObject>& o, bool b) {
        if (engine::GameObject* g = o.Get()) g->SetActive(b);
    }
};
