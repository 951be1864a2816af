#pragma once

#include "templates/contract/TemplateSession.h"

#include "questions/driver/ICorrectAnswer.h"
#include "questions/driver/IMathsTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Reflect.h"
#include "engine/core/Ref.h"

// The template of every id the registry does not know: it shows nothing to answer and completes the
// question at once as not answered right, so a compulsory set never waits on it.
class UnsupportedTemplate : public engine::MonoBehaviour, public IMathsTemplate, public ICorrectAnswer {
public:
    engine::Ref<engine::GameObject> answerArea;  // may be null; hidden at reset and set-up

    static void Reflect(engine::Reflector<UnsupportedTemplate>& r);

    void SetupQuestion(QuestionDataJson question) override;
    void ResetTemplate() override;

private:
    TemplateSession session_;
};
