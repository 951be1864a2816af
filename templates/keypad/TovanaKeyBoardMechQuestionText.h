/*
 * Holds the two texts of a question cell and fills them. The two-string SetQestiionText passes the
 * header to the one-string overload and writes the foot itself; the keypad's PlaceCell calls it on
 * each copy it makes.
 */
#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

#include <string>

// One question cell of a keypad template: a header over a foot.
class TovanaKeyBoardMechQuestionText : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Text> QuestionHeadreText, QuestionFootText;

    static void Reflect(engine::Reflector<TovanaKeyBoardMechQuestionText>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("QuestionHeadreText", &TovanaKeyBoardMechQuestionText::QuestionHeadreText);
        r.Field("QuestionFootText", &TovanaKeyBoardMechQuestionText::QuestionFootText);
    }
    void SetQestiionText(const std::string& header, const std::string& foot) {
        SetQestiionText(header);
        if (engine::Text* t = QuestionFootText.Get()) t->SetText(foot);
    }
    // Leaves the foot as it was. A text that is not bound is skipped.
    void SetQestiionText(const std::string& header) {
        if (engine::Text* t = QuestionHeadreText.Get()) t->SetText(header);
    }
};
