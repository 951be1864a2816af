/*
 * Plays a list of questions read from a JSON text asset, from an intro to an outro, without any
 * server. Start loads the list and a second later the intro runs; its end calls CallQuestion,
 * which shows one question and is called again whenever the template reports completion.
 * questionIndex is the shared position: CallQuestion only reads it, and the delayed setup at its
 * end moves it on. A template object is kept while consecutive questions use the same identifier
 * and replaced when the identifier changes.
 */
#include "questions/driver/MathsTemplateQuestionHandler.h"

#include "questions/driver/MathsTemplateLookup.h"
#include "questions/screens/MascotUpperPanelScript.h"
#include "questions/screens/TovanaIntroOutroManager.h"

#include "platform_client/transport/JsonRecord.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/tween/Tween.h"

using namespace engine;
using tween::Tween;

void MathsTemplateQuestionHandler::Reflect(Reflector<MathsTemplateQuestionHandler>& r) {
    r.Base<MonoBehaviour>();
    r.Field("m_useTextJson", &MathsTemplateQuestionHandler::m_useTextJson);
    r.Field("m_parentCanvas", &MathsTemplateQuestionHandler::m_parentCanvas);
    r.Field("introOutroManager", &MathsTemplateQuestionHandler::introOutroManager);
    r.Field("JsonFile", &MathsTemplateQuestionHandler::JsonFile);
    r.Field("upperPanel", &MathsTemplateQuestionHandler::upperPanel);
    r.Field("questionIndex", &MathsTemplateQuestionHandler::questionIndex);
    r.Field("previousTemplateType", &MathsTemplateQuestionHandler::previousTemplateType);
    // Start passes this name to Invoke as a string, so the two spellings must stay the same.
    r.Method("StartLearningTime", &MathsTemplateQuestionHandler::StartLearningTime);
    r.Method("CallQuestion", &MathsTemplateQuestionHandler::CallQuestion);
}

void MathsTemplateQuestionHandler::Start() {
    // If the option is off, the asset is missing or the text can't be read, the list isn't filled
    // from it. With an empty list CallQuestion goes straight to the outro after the intro.
    if (m_useTextJson && JsonFile) {
        try {
            obj = RecordJson::ReadMapped<QuestiondataObject>(JsonFile->text);
            questiondata = obj->Question;
        } catch (const std::exception& e) {
            Debug::LogError(std::string("MathsTemplateQuestionHandler: ") + e.what());
        }
    }
    questionIndex = 0;
    Application::SetTargetFrameRate(60);
    Invoke("StartLearningTime", 1.0f);
}

void MathsTemplateQuestionHandler::StartLearningTime() {
    Debug::Log("Questions: " + std::to_string(questiondata.size()));
    TovanaIntroOutroManager* manager = introOutroManager.Get();
    if (!manager) return;
    manager->SetIntroQuestion(int(questiondata.size()), "Its Learning Time", IntroOutroType::INTRO_COMPULSORY, nullptr);
    Ref<MathsTemplateQuestionHandler> self(this);
    manager->PlayIntroScreen([self] {
        if (MathsTemplateQuestionHandler* h = self.Get()) h->CallQuestion();
    });
}

void MathsTemplateQuestionHandler::CallQuestion() {
    MascotUpperPanelScript* panel = upperPanel.Get();
    // With three questions the index is 3 after the last setup, so the completion of the third one
    // ends up here. The template's listener is removed so that no further completion starts the
    // outro again.
    if (questionIndex >= int(questiondata.size())) {
        if (IMathsTemplate* t = iMathsTemplate.Get()) t->onTemplateComplete.RemoveAllListeners();
        if (panel) panel->GetGameObject()->SetActive(false);
        if (TovanaIntroOutroManager* manager = introOutroManager.Get()) {
            manager->SetOutro("Good Job", IntroOutroType::OUTRO, nullptr);
            manager->PlayOutroScreen(nullptr);
        }
        return;
    }
    const QuestionDataJson question = questiondata[size_t(questionIndex)];
    // Two questions in a row with the same identifier share one template object, which is only
    // reset further down; loading happens on a change.
    if (question.SdkTemplateIndentifier != previousTemplateType) {
        std::optional<std::string> name = MathsTemplateLookup::Find(question.SdkTemplateIndentifier);
        const std::string path = "TemplatePrefabs/Portrait/" + name.value_or("");
        Debug::Log(path);
        // An unknown identifier skips the load, so the path without a name is only logged.
        GameObject* loaded = name ? Resources::Load(path) : nullptr;
        if (GameObject* old = m_templateGameobject.Get()) Destroy(old);
        m_templateGameobject = nullptr;
        iMathsTemplate = nullptr;
        if (!loaded) {
            Debug::LogError("MathsTemplateQuestionHandler: no template for " + question.SdkTemplateIndentifier);
            return;
        }
        GameObject* parent = m_parentCanvas.Get();
        GameObject* made = Instantiate(loaded, parent ? parent->GetTransform() : nullptr);
        m_templateGameobject = made;
        iMathsTemplate = made->GetComponent<IMathsTemplate>();
        if (IMathsTemplate* t = iMathsTemplate.Get()) {
            t->onTemplateComplete.RemoveAllListeners();
            Ref<MathsTemplateQuestionHandler> self(this);
            // Attached once per template object, not per question, so a reused template doesn't
            // call CallQuestion several times for one completion.
            t->onTemplateComplete.AddListener([self] {
                if (MathsTemplateQuestionHandler* h = self.Get())
                    Tween::DelayedCall(h, 0.2f, [self] {
                        if (MathsTemplateQuestionHandler* again = self.Get()) again->CallQuestion();
                    });
            });
        }
        made->SetActive(false);
        previousTemplateType = question.SdkTemplateIndentifier;
    }
    Debug::LogError("Call Question: " + std::to_string(questionIndex));
    if (GameObject* t = m_templateGameobject.Get()) t->SetActive(true);
    if (panel) panel->GetGameObject()->SetActive(true);
    IMathsTemplate* templ = iMathsTemplate.Get();
    if (!templ) return;
    // These two are attached anew for each question. On a reused template the mascot would
    // otherwise react twice to an answer in the second question and three times in the third.
    templ->onCorrectAnswer.RemoveAllListeners();
    templ->onWrongAnswer.RemoveAllListeners();
    if (panel) {
        templ->onCorrectAnswer.AddListener(panel, &MascotUpperPanelScript::PlayMascotCorrectAnswer);
        templ->onWrongAnswer.AddListener(panel, &MascotUpperPanelScript::PlayMascotWrongAnswer);
    }
    // The template is cleared at once and the bubble shows the question, while the answers follow
    // only with the SetupQuestion call three seconds later.
    templ->ResetTemplate();
    if (panel) panel->SetQuestionBubbleData(question, questionIndex);
    Ref<MathsTemplateQuestionHandler> self(this);
    Tween::DelayedCall(this, 3.0f, [self] {
        MathsTemplateQuestionHandler* h = self.Get();
        // Checked again because the index is read when the delay ends, not when it was started.
        if (!h || h->questionIndex >= int(h->questiondata.size())) return;
        if (IMathsTemplate* t = h->iMathsTemplate.Get()) t->SetupQuestion(h->questiondata[size_t(h->questionIndex)]);
        // Moving on here means the completion of question 0 finds index 1 and shows the next
        // question. A CallQuestion before this point would show the same question again.
        h->questionIndex += 1;
    });
}
