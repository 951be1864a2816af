#pragma once
#include "engine/core/Ref.h"

#include <functional>
#include <string>

// What the account state uses of the generic pop-up; the services layer's pop-up fills it.
class ITovanaPopUp {
public:
    using Action = std::function<void()>;
    virtual ~ITovanaPopUp() = default;
    // One button, texts looked up as keys; releases and hides a frozen busy overlay first.
    virtual void ShowPopUp(const std::string& headerKey, const std::string& contentKey, const std::string& btnName1Key,
                           Action btn1Event) = 0;
    // One button, texts handed over as they are; the overlay is left alone.
    virtual void ShowPopUp(const std::string& headerKey, const std::string& contentKey, const std::string& btnName1Key,
                           Action btn1Event, bool nolocaliseText) = 0;
    virtual void HandlePopUp(bool active) = 0;

    // The live pop-up, or null.
    static ITovanaPopUp* Current() { return current_.Get(); }
    static void SetCurrent(ITovanaPopUp* popUp) { current_ = engine::Ref<ITovanaPopUp>(popUp); }

private:
    static inline engine::Ref<ITovanaPopUp> current_;
};
