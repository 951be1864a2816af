#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

// What the flag picker uses of the learning dashboard's interface manager: the image of the current
// language's flag. The dashboard fills it.
class ITovanaZaroRurUIManager {
public:
    virtual ~ITovanaZaroRurUIManager() = default;

    engine::Ref<engine::Image> currentFlag;  // may be null: nothing is shown

    static ITovanaZaroRurUIManager* Instance() { return instance_.Get(); }
    static void SetInstance(ITovanaZaroRurUIManager* manager) {
        instance_ = engine::Ref<ITovanaZaroRurUIManager>(manager);
    }

private:
    static inline engine::Ref<ITovanaZaroRurUIManager> instance_;
};
