#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"
#include "engine/render/TextMesh.h"
#include "world/core/InteractableObject.h"
#include "world/core/SoundManager.h"

#include <vector>

// The cash machine: a tap runs the display ("*" to "****") and gives out one note copied from the hidden child
// "Money"; after every eighth note it shows "STOP" and gives nothing for drawDelay seconds. At most ten notes
// not yet stacked live at once; the oldest goes first.
class ATM : public InteractableObject {
public:
    static constexpr size_t kMaxNotes = 10;
    static constexpr int kNotesPerStop = 8;
    static constexpr int kStopFontSize = 20;
    static constexpr int kFontSize = 35;

    CustomSoundType m_Sound = CustomSoundType::ATM;
    engine::Ref<engine::TextMesh> m_Text;
    engine::Ref<engine::GameObject> m_MoneyReference;
    std::vector<engine::Ref<engine::GameObject>> m_CreatedMoney;
    int moneyMade = 0;
    float noteDelay = 1.1f;
    float drawDelay = 120;
    float blockTime = 0;
    bool blocked = false;
    bool isPlaying = false;

    static void Reflect(engine::Reflector<ATM>& r);

    // Finds the display and the note template; the ordering start is not wanted on a wall machine.
    void OnSceneStart() override;
    // Starts a run unless one is under way.
    void ActionClick(engine::Vector3 mousePosition) override;
    engine::Sequence AnimateMoney();
    void CreateMoney();

protected:
    // A run cut short (the floor left) must not lock the machine.
    void OnDisable() override;

private:
    void Show(const std::string& text, int fontSize);
};
