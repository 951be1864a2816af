#pragma once

#include "hospital/GameComponents.h"
#include "questions/RegisterQuestionsComponents.h"
#include "questions/driver/ICorrectAnswer.h"
#include "questions/driver/IMathsTemplate.h"
#include "questions/driver/MathsTemplateLookup.h"
#include "templates/contract/TemplateRegistry.h"

#include "platform_client/entities/QuestionRecords.h"
#include "platform_client/transport/JsonRecord.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/testing/TestRuntime.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/input/TouchScript.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// What a template raised, and when (seconds of game time after its SetupQuestion).
struct TemplateEvent {
    float at = 0.0f;
    std::string name;
    int arg = 0;
};

// The driver's side of the contract, in a test: loads a template by id through the lookup as the driver
// does, wires every event to a recorder, resets it and sets it up 3 s later.
class TemplateRig {
public:
    TemplateRig() {
        ResetQuestionsStatics();
        MathsTemplateLookup::ResetStatics();
        RegisterGameComponents(rt.GetRuntime().Types());
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::RectTransform>();
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
    }
    ~TemplateRig() { MathsTemplateLookup::ResetStatics(); }

    // The template object of `id` (loaded once per id change, as the driver does); null when none.
    IMathsTemplate* Load(const std::string& id, bool portrait = false) {
        if (id == loadedId && object.Get()) return templ;
        if (engine::GameObject* old = object.Get()) engine::Destroy(old);
        templ = nullptr;
        hint = nullptr;
        std::optional<std::string> name = MathsTemplateLookup::Find(id);
        if (!name) return nullptr;
        engine::GameObject* loaded = engine::Resources::Load(TemplateRegistry::ResourcePath(*name, portrait));
        if (!loaded) return nullptr;
        engine::GameObject* made = engine::Instantiate(loaded, engine::GameObject::Find("Canvas")->GetTransform());
        object = made;
        loadedId = id;
        templ = made->GetComponent<IMathsTemplate>();
        hint = made->GetComponent<ICorrectAnswer>();
        if (!templ) return nullptr;
        templ->onTemplateComplete.AddListener([this] { Record("complete"); });
        templ->onCorrectAnswer.AddListener([this] { Record("right"); });
        templ->onWrongAnswer.AddListener([this](int n) { Record("wrong", n); });
        templ->totalCorrectOptions.AddListener([this](int n) { Record("total", n); });
        templ->onHintShow.AddListener([this] { Record("hint"); });
        if (hint) hint->correctAnswerHintVO.AddListener([this] { Record("voiceover"); });
        made->SetActive(false);
        return templ;
    }

    // Reset, 3 s, set-up: the driver's road for one question. False when no template could be loaded.
    bool Ask(const QuestionDataJson& q, bool portrait = false) {
        if (!Load(q.SdkTemplateIndentifier, portrait)) return false;
        object->SetActive(true);
        events.clear();
        templ->ResetTemplate();
        rt.Step(3.0f);
        setupAt = engine::Time::GetTime();
        templ->SetupQuestion(q);
        return true;
    }

    // The object at `path` below the template; null when absent.
    engine::GameObject* Find(const std::string& path) const {
        engine::GameObject* root = object.Get();
        engine::Transform* t = root ? root->GetTransform()->Find(path) : nullptr;
        return t ? t->GetGameObject() : nullptr;
    }
    // A tap as a finger gives it: only an active, interactable button reacts.
    void Tap(const std::string& path) {
        engine::GameObject* g = Find(path);
        ASSERT_NE(g, nullptr) << path;
        engine::Button* b = g->GetComponent<engine::Button>();
        ASSERT_NE(b, nullptr) << path;
        if (g->IsActiveInHierarchy() && b->IsInteractable()) b->GetOnClick().Invoke();
    }

    // A finger presses the object at `from`, moves onto `to` in `moves` frames and lets go there (screen
    // pixels are world units on the overlay canvas).
    void Drag(const std::string& from, const std::string& to, int moves = 8) {
        engine::GameObject* a = Find(from);
        engine::GameObject* b = Find(to);
        ASSERT_TRUE(a && b) << from << " " << to;
        DragTo(from, Screen(b), moves);
    }
    void DragTo(const std::string& from, engine::Vector2 to, int moves = 8) {
        engine::GameObject* a = Find(from);
        ASSERT_NE(a, nullptr) << from;
        engine::testing::TouchScript s;
        s.Drag(0, Screen(a), to, moves);
        s.Run([this] { rt.Frame(); });
    }
    static engine::Vector2 Screen(engine::GameObject* g) {
        engine::Vector3 p = g->GetTransform()->GetPosition();
        return {p.x, p.y};
    }

    int Count(const std::string& name) const {
        int n = 0;
        for (const TemplateEvent& e : events) n += e.name == name;
        return n;
    }
    // The first event of that name; a default one (at -1) when none.
    TemplateEvent First(const std::string& name) const {
        for (const TemplateEvent& e : events)
            if (e.name == name) return e;
        return {-1.0f, "", 0};
    }
    std::string Timeline() const {
        std::ostringstream s;
        for (const TemplateEvent& e : events) s << e.at << " " << e.name << "(" << e.arg << ") ";
        return s.str();
    }

    engine::testing::TestRuntime rt;
    engine::Ref<engine::GameObject> object;
    std::string loadedId;
    IMathsTemplate* templ = nullptr;
    ICorrectAnswer* hint = nullptr;
    std::vector<TemplateEvent> events;
    float setupAt = 0.0f;

private:
    void Record(const std::string& name, int arg = 0) { events.push_back({engine::Time::GetTime() - setupAt, name, arg}); }
};

// Every question of the local backend's bank.
inline std::vector<QuestionDataJson> BankQuestions() {
    std::ifstream in(std::string(HOSPITAL_SOURCE_DIR) + "/backend/data/questions.json");
    std::stringstream text;
    text << in.rdbuf();
    OrderedJson bank = OrderedJson::parse(text.str());
    std::vector<QuestionDataJson> out;
    for (const auto& topic : bank["topics"])
        for (const auto& sub : topic["subtopics"])
            for (const auto& q : sub["questions"]) out.push_back(RecordJson::FromJson<QuestionDataJson>(q, JsonMode::Exact));
    return out;
}

inline std::vector<QuestionDataJson> BankQuestions(const std::string& id) {
    std::vector<QuestionDataJson> out;
    for (QuestionDataJson& q : BankQuestions())
        if (q.SdkTemplateIndentifier == id) out.push_back(std::move(q));
    return out;
}

inline QuestionDataJson ParseQuestion(const std::string& json) {
    return RecordJson::ReadExact<QuestionDataJson>(json);
}
