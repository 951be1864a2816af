#pragma once

#include "questions/driver/IMathsTemplate.h"

#include "platform_client/entities/QuestionRecords.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class MascotUpperPanelScript;
class TovanaIntroOutroManager;

// A question runner of its own: plays a fixed list of questions (a text resource or the scene's list)
// through the intro, the templates and the outro, with no backend, reward or submission.
class MathsTemplateQuestionHandler : public engine::MonoBehaviour {
public:
    bool m_useTextJson = false;
    engine::Ref<engine::GameObject> m_parentCanvas;
    engine::Ref<TovanaIntroOutroManager> introOutroManager;
    std::vector<QuestionDataJson> questiondata;
    std::optional<QuestiondataObject> obj;
    std::shared_ptr<engine::TextAsset> JsonFile;
    std::optional<QuestionDataJson> jsondata;
    engine::Ref<engine::GameObject> m_templateGameobject;
    engine::Ref<MascotUpperPanelScript> upperPanel;
    engine::Ref<IMathsTemplate> iMathsTemplate;
    int questionIndex = 0;
    std::string previousTemplateType;

    static void Reflect(engine::Reflector<MathsTemplateQuestionHandler>& r);

    void StartLearningTime();
    void CallQuestion();

protected:
    // Reads the text resource when asked, then starts the intro 1 s later.
    void Start() override;
};
