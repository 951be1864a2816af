/*
 * Bundles the bookkeeping a template needs for one question: pending tweens, a completion latch
 * and checked reads of the question's data. Begin opens a question, Keep and After collect ids
 * while it runs, and Complete raises the event once. Unfit chains these steps to end a question
 * that cannot be shown.
 */
#include "templates/contract/TemplateSession.h"

#include "questions/driver/IMathsTemplate.h"

#include "platform_client/account/IAnalyticsHandler.h"

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

#include <charconv>

using namespace engine;

tween::TweenId TemplateSession::Keep(tween::TweenHandle handle) {
    if (handle.id != 0) kept_.push_back(handle.id);
    return handle.id;
}

tween::TweenId TemplateSession::After(Object* owner, float seconds, std::function<void()> step) {
    return Keep(tween::Tween::DelayedCall(owner, seconds, std::move(step)));
}

void TemplateSession::CancelAll() {
    // The list is swapped out first, so a Keep made while cancelling cannot disturb the loop.
    std::vector<tween::TweenId> ids;
    ids.swap(kept_);
    for (tween::TweenId id : ids) tween::Tween::Cancel(id);
}

void TemplateSession::Begin() {
    CancelAll();
    complete_ = false;
}

void TemplateSession::Complete(IMathsTemplate& templ) {
    if (complete_) return;
    // The latch closes before the event is raised, so a listener that calls back in cannot raise
    // it twice.
    complete_ = true;
    templ.onTemplateComplete.Invoke();
}

void TemplateSession::Unfit(Object* owner, IMathsTemplate& templ, const QuestionDataJson& question,
                            const std::string& reason) {
    Debug::LogError("Template: question \"" + question.QuestionID + "\" cannot be shown: " + reason);
    // Has to run before After below, or it would cancel that call too.
    CancelAll();
    templ.totalCorrectOptions.Invoke(1);
    IMathsTemplate* t = &templ;
    Ref<Object> alive(owner);
    After(owner, 0.0f, [this, t, alive] {
        if (alive.IsValid()) Complete(*t);
    });
}

const QuestionData* TemplateSession::Row(const QuestionDataJson& question, size_t i) {
    return i < question.QuestionData.size() ? &question.QuestionData[i] : nullptr;
}

std::optional<int> TemplateSession::ParseInt(const std::string& text) {
    if (text.empty()) return std::nullopt;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars takes no plus sign, so it is skipped here: "+7" gives 7, while "7a" stops short
    // of the end and gives nullopt.
    if (*first == '+') ++first;
    int value = 0;
    auto [end, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || end != last || first == last) return std::nullopt;
    return value;
}

std::vector<std::string> TemplateSession::Split(const std::string& text) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (true) {
        size_t blank = text.find(' ', start);
        // Without a further blank the count is so large that substr takes the whole rest; an empty
        // text gives one empty piece.
        pieces.push_back(text.substr(start, blank - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    return pieces;
}

void TemplateSession::Analytics(const std::string& name, AnalyticsValueMap* parameters) {
    if (IAnalyticsHandler* hub = IAnalyticsHandler::Current()) hub->LogTovanaEvent(name, parameters);
}
