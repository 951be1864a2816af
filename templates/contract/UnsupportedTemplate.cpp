/*
 * Ends a question that has no template: the answer area is hidden and Unfit completes it, so
 * ResetTemplate must reopen the latch before the next question.
 */
#include "templates/contract/UnsupportedTemplate.h"

using namespace engine;

void UnsupportedTemplate::Reflect(Reflector<UnsupportedTemplate>& r) {
    r.Base<MonoBehaviour>();
    r.Field("answerArea", &UnsupportedTemplate::answerArea);
}

void UnsupportedTemplate::ResetTemplate() {
    session_.Begin();
    if (GameObject* a = answerArea.Get()) a->SetActive(false);
}

void UnsupportedTemplate::SetupQuestion(QuestionDataJson question) {
    if (GameObject* a = answerArea.Get()) a->SetActive(false);
    session_.Unfit(this, *this, question, "no template for id \"" + question.SdkTemplateIndentifier + "\"");
}
