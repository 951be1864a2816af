/*
 * Reports that no question session exists and ignores the other calls.
 */
#include "accounts/seams/QuestionSeam.h"

bool QuestionSeam::SessionExists() { return false; }
void QuestionSeam::ResetNextQuestion() {}
void QuestionSeam::LoadNextQuestion(engine::MonoBehaviour*) {}
void QuestionSeam::ExitMathsTemplate() {}
