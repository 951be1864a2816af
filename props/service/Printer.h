#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"
#include "engine/render/TextMesh.h"
#include "world/core/InteractableObject.h"
#include "world/core/SoundManager.h"
#include "world/tweens/UITweener.h"

#include <vector>

// The printer: a tap runs a blank sheet (the hidden child "Printer_E_A") through it and prints a document
// (a copy of the hidden child "DocSheet") into its tray; a document still lying there is pushed out by the
// next. At most ten documents live at once; the oldest goes first.
class Printer : public InteractableObject {
public:
    static constexpr size_t kMaxDocs = 10;

    CustomSoundType m_Sound = CustomSoundType::Null;
    engine::Ref<engine::TextMesh> m_Text;
    engine::Ref<engine::GameObject> m_WhiteReference;
    engine::Ref<engine::GameObject> m_DocReference;
    std::vector<engine::Ref<engine::GameObject>> m_CreatedDocs;
    bool isPlaying = false;
    engine::Ref<InteractableObject> m_LastDoc;
    engine::Ref<UITweener> m_Tween1;
    engine::Ref<UITweener> m_Tween2;
    engine::Ref<UITweener> m_Tween3;

    static void Reflect(engine::Reflector<Printer>& r);

    // Finds its templates; the ordering start is not wanted on a fixed machine.
    void OnSceneStart() override;
    void ActionClick(engine::Vector3 mousePosition) override;
    engine::Sequence AnimatePrinter();
    void CreateDoc();

protected:
    // A print cut short (the floor left) must not lock the printer nor leave its document untouchable.
    void OnDisable() override;

private:
    void FinishPrint();
};
