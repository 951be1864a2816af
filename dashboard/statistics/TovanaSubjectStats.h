#pragma once
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

// One subject's bar of the statistics: answered questions or the correct share, as a bar 450 high at 100 %.
class TovanaSubjectStats : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Image> _bar;
    engine::Ref<engine::Text> _numberOfQuestions;
    engine::Ref<engine::Text> _percent;

    static void Reflect(engine::Reflector<TovanaSubjectStats>& r) {
        r.Base<engine::MonoBehaviour>();
        r.Field("_bar", &TovanaSubjectStats::_bar);
        r.Field("_numberOfQuestions", &TovanaSubjectStats::_numberOfQuestions);
        r.Field("_percent", &TovanaSubjectStats::_percent);
    }
    void SetSubjectDistributionDisplay(int numberOfQuestions, float percent);
    void SetSubjectStatsDisplay(int numberOfQuestions, float percent);
};
