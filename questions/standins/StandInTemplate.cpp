/*
 * Asks a question with plain buttons and reports the result through the template events.
 * SetupQuestion clears the last question, records which options are right and builds a button for
 * each, whose tap leads to Choose. Choose counts right and wrong taps and raises the completion
 * event once. The right_ and answered_ lists share the option index, and made_ follows it too when
 * buttons are built.
 */
#include "questions/standins/StandInTemplate.h"

#include "engine/core/Instantiate.h"
#include "engine/ui/Button.h"

using namespace engine;

void StandInTemplate::Reflect(Reflector<StandInTemplate>& r) {
    r.Base<MonoBehaviour>();
    r.Field("questionText", &StandInTemplate::questionText);
    r.Field("optionTemplate", &StandInTemplate::optionTemplate);
    r.Field("options", &StandInTemplate::options);
    r.RequireField("optionTemplate", &StandInTemplate::optionTemplate);
    r.RequireField("options", &StandInTemplate::options);
}

void StandInTemplate::ResetTemplate() {
    for (const auto& m : made_)
        if (GameObject* o = m.Get()) Destroy(o);
    made_.clear();
    right_.clear();
    answered_.clear();
    rightFound_ = rightTotal_ = wrong_ = 0;
    complete_ = false;
    if (Text* t = questionText.Get()) t->SetText("");
}

void StandInTemplate::SetupQuestion(QuestionDataJson question) {
    ResetTemplate();
    // The first QuestionData entry gives the text; the bubble text is used only when that list is
    // empty.
    if (Text* t = questionText.Get())
        t->SetText(!question.QuestionData.empty() ? question.QuestionData.front().Text1 : question.BubbleQuestionText);
    GameObject* templ = optionTemplate.Get();
    GameObject* parent = options.Get();
    for (size_t i = 0; i < question.OptionData.size(); ++i) {
        const OptionJsonData& option = question.OptionData[i];
        right_.push_back(option.IsTrue);
        answered_.push_back(false);
        if (option.IsTrue) ++rightTotal_;
        // Without a template or parent the option is still counted, so Choose works by index with
        // no buttons.
        if (!templ || !parent) continue;
        GameObject* made = Instantiate(templ, parent->GetTransform());
        made->SetName("Option" + std::to_string(i));
        // The template is inactive, so its copy has to be switched on.
        made->SetActive(true);
        if (Text* label = made->GetComponentInChildren<Text>(true)) label->SetText(option.Text1);
        if (Button* button = made->GetComponent<Button>()) {
            Ref<StandInTemplate> self(this);
            const int index = int(i);
            button->GetOnClick().AddListener([self, index] {
                if (StandInTemplate* t = self.Get()) t->Choose(index);
            });
        }
        made_.push_back(made);
    }
    totalCorrectOptions.Invoke(rightTotal_);
}

void StandInTemplate::Choose(int index) {
    // Ignores taps after completion, indexes out of range and options already answered.
    if (complete_ || index < 0 || index >= int(right_.size()) || answered_[size_t(index)]) return;
    answered_[size_t(index)] = true;
    if (GameObject* o = index < int(made_.size()) ? made_[size_t(index)].Get() : nullptr)
        if (Button* b = o->GetComponent<Button>()) b->SetInteractable(false);
    if (!right_[size_t(index)]) {
        ++wrong_;
        onWrongAnswer.Invoke(wrong_);
        // A question this stand-in cannot answer (none of its buttons is right) ends at the first tap, so
        // the set goes on.
        if (rightTotal_ == 0) {
            complete_ = true;
            onTemplateComplete.Invoke();
        }
        return;
    }
    ++rightFound_;
    onCorrectAnswer.Invoke();
    // With options right, wrong, right the total is 2: tapping 0, 1, 2 raises correct, wrong with
    // 1, then correct and complete.
    if (rightFound_ >= rightTotal_) {
        complete_ = true;
        onTemplateComplete.Invoke();
    }
}
