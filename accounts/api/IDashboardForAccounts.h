#pragma once
#include "engine/core/Ref.h"

// What the account screens call of the learning dashboard (TovanaZarorur), which sits above them and fills
// this. With no dashboard in the scene every caller skips the call.
class IDashboardForAccounts {
public:
    virtual ~IDashboardForAccounts() = default;
    // -1 makes the next header update take the current player's grade (after a player change).
    virtual void SetPlayerGrade(int newGrade) = 0;
    // The question panel for maths, through the root controller.
    virtual void ShowLoadScreenForZarorur() = 0;
    // Gets the question panel ready for the current player and refreshes the header.
    virtual void LoadQuestionOnHomeScreen() = 0;
    // Requests the current player's statistics and draws them when they arrive.
    virtual void StatisticData() = 0;
    virtual void UpdateAvatarFromParentScreen() = 0;
    // The picker's position when the player switch opened it.
    virtual int GetSelectedPlayerIndex() const = 0;
    // The kids' content of the home canvas is shown.
    virtual bool KidsContentActive() const = 0;

    static IDashboardForAccounts* Current() { return current_.Get(); }
    static void SetCurrent(IDashboardForAccounts* dashboard) {
        current_ = engine::Ref<IDashboardForAccounts>(dashboard);
    }

private:
    static inline engine::Ref<IDashboardForAccounts> current_;
};
