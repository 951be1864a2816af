#pragma once
#include "engine/core/Ref.h"

class TovanaLangFlags;

// What the flag picker uses of the learning dashboard's screen: its language picker, which every arriving
// flag icon tells. The dashboard fills it.
class ITovanaZarorur {
public:
    virtual ~ITovanaZarorur() = default;

    engine::Ref<TovanaLangFlags> langFlags;  // may be null: the icons then tell the picker that made them

    static ITovanaZarorur* Instance() { return instance_.Get(); }
    static void SetInstance(ITovanaZarorur* screen) { instance_ = engine::Ref<ITovanaZarorur>(screen); }

private:
    static inline engine::Ref<ITovanaZarorur> instance_;
};
