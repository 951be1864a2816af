#include "platform_client/requests/QuestionInterface.h"

engine::Sequence QuestionInterface::DelayFinishedQuestion(bool correct) {
    co_await engine::WaitForSeconds{0.5f};
    if (FinishedQuestion.Count() > 0) FinishedQuestion.Raise(correct);
}
