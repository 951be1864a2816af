#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

// What the root controller and the home screen use of the learning dashboard, which sits in a layer above
// them. The dashboard is carried by the main-menu template.
class IZarorur {
public:
    virtual ~IZarorur() = default;
    // Shows the dashboard for the current player's subject.
    virtual void ShowZarorurPanel() = 0;
    // Asks the root controller for the Math question panel.
    virtual void ShowLoadScreenForZarorur() = 0;
    // Asks the root controller for the question panel of the current player's subject.
    virtual void LoadQuestionOnHomeScreen() = 0;
    virtual void DisableAllowEditPlayer() = 0;
    // The dashboard's objects the home screen reads or shows; each may be null.
    virtual engine::GameObject* HomeGamesPanel() = 0;
    virtual engine::GameObject* KidsContent() = 0;
    virtual engine::GameObject* KidsScreenParentButton() = 0;

    static IZarorur* Current() { return current_.Get(); }
    static void SetCurrent(IZarorur* dashboard) { current_ = engine::Ref<IZarorur>(dashboard); }

private:
    static inline engine::Ref<IZarorur> current_;
};
