#pragma once

#include "engine/core/Reflect.h"

// One coin tier as the driver holds it (small, medium, large): its questions, the questions already done
// (the stored progress) and its coins.
struct TovanaShopDataClass {
    int totalQuestions = 0;
    int totalAttemptedQuestions = 0;
    int rewardValue = 0;

    static void Reflect(engine::Reflector<TovanaShopDataClass>& r) {
        r.Field("totalQuestions", &TovanaShopDataClass::totalQuestions);
        r.Field("totalAttemptedQuestions", &TovanaShopDataClass::totalAttemptedQuestions);
        r.Field("rewardValue", &TovanaShopDataClass::rewardValue);
    }
};
