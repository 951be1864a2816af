#pragma once

#include "platform_client/account/InsertOnlyMap.h"
#include "platform_client/entities/QuestionRecords.h"

#include "engine/tween/Tween.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Object;
}
class IMathsTemplate;

// What every template keeps per question: the ids of the tweens and delayed calls it started (all cancelled
// at the next question and when the template goes), a latch that lets the question complete once, and
// checked reads of the question's data.
class TemplateSession {
public:
    TemplateSession() = default;
    TemplateSession(const TemplateSession&) = delete;
    TemplateSession& operator=(const TemplateSession&) = delete;
    ~TemplateSession() { CancelAll(); }

    // Keeps the tween so CancelAll stops it; returns its id (0 for an empty handle).
    engine::tween::TweenId Keep(engine::tween::TweenHandle handle);
    // A kept delayed call on game time, dropped with `owner`.
    engine::tween::TweenId After(engine::Object* owner, float seconds, std::function<void()> step);
    // Cancels every kept tween and call; stale ids do nothing.
    void CancelAll();
    // A new question: everything pending is cancelled and the latch is open again.
    void Begin();

    bool IsComplete() const { return complete_; }
    // Raises the template's onTemplateComplete the first time per question; later calls do nothing.
    void Complete(IMathsTemplate& templ);
    // A question the template cannot show: logs the question id and `reason`, raises totalCorrectOptions(1)
    // now and completes on the next frame (the driver is still inside its set-up call), so it counts as
    // answered wrong.
    void Unfit(engine::Object* owner, IMathsTemplate& templ, const QuestionDataJson& question,
               const std::string& reason);

    // An analytics event through the app's analytics hub; nothing when there is none.
    static void Analytics(const std::string& name, AnalyticsValueMap* parameters = nullptr);
    // Entry `i` of the question's QuestionData; null when the list is shorter.
    static const QuestionData* Row(const QuestionDataJson& question, size_t i);
    // A whole decimal integer (an optional sign, digits, nothing else); nullopt otherwise.
    static std::optional<int> ParseInt(const std::string& text);
    // The pieces of `text` between single blanks (empty pieces kept).
    static std::vector<std::string> Split(const std::string& text);

private:
    std::vector<engine::tween::TweenId> kept_;
    bool complete_ = false;
};
