#pragma once

#include "questions/driver/IMathsTemplate.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

// A plain template for every question until the real templates are in: the question's text and one button
// per option, named "Option0", "Option1", ... in option order. An option whose IsTrue is set is right; the
// question is complete once every right option was tapped, or at the first tap when none is right (a kind of
// question this stand-in cannot ask). Each option answers once.
class StandInTemplate : public engine::MonoBehaviour, public IMathsTemplate {
public:
    engine::Ref<engine::Text> questionText;
    engine::Ref<engine::GameObject> optionTemplate;  // inactive: a button with a text child, copied per option
    engine::Ref<engine::GameObject> options;         // where the copies go

    static void Reflect(engine::Reflector<StandInTemplate>& r);

    // Removes the option buttons and the text.
    void ResetTemplate() override;
    // Shows the question and its options; raises totalCorrectOptions with the number of right ones.
    void SetupQuestion(QuestionDataJson question) override;
    // The option at `index` was tapped.
    void Choose(int index);

private:
    std::vector<engine::Ref<engine::GameObject>> made_;
    std::vector<bool> right_, answered_;
    int rightFound_ = 0;
    int rightTotal_ = 0;
    int wrong_ = 0;
    bool complete_ = false;
};
