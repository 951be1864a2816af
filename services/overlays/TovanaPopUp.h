#pragma once
#include "platform_client/account/ITovanaPopUp.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalLayoutGroup.h"

#include <functional>
#include <string>

class LocaliseText;
class LocaliseHyperText;

// The generic dialog: a header, a body that may hold links and one to three buttons, each running the
// caller's action and then closing the dialog.
class TovanaPopUp : public engine::MonoBehaviour, public ITovanaPopUp {
public:
    static inline engine::Ref<TovanaPopUp> instance;
    // Plays the pop-up's voice-over clip ("get_a_grownup"); the audio manager sets it.
    static inline std::function<void(const std::string& clip)> PlayVoiceOverHook;

    engine::Ref<engine::GameObject> parentGO;
    engine::Ref<engine::GameObject> voiceOverGO;
    engine::Ref<LocaliseText> headerKeyText;
    engine::Ref<LocaliseHyperText> contentKeyText;
    engine::Ref<LocaliseText> buttonOneText, buttonTwoText, buttonThreeText;
    engine::Ref<engine::Button> buttonOne, buttonTwo, buttonThree;
    engine::Ref<engine::HorizontalLayoutGroup> bottomLayout;

    static void Reflect(engine::Reflector<TovanaPopUp>& r);

    // One button; the keys go through Localise; releases and hides a frozen busy overlay first.
    void ShowPopUp(const std::string& headerKey, const std::string& contentKey, const std::string& btnName1Key,
                   Action btn1Event) override;
    void ShowPopUp(const std::string& headerKey, const std::string& contentKey, const std::string& btnName1Key,
                   Action btn1Event, const std::string& btnName2Key, Action btn2Event);
    // Three buttons; the row then controls the buttons' widths.
    void ShowPopUp(const std::string& headerKey, const std::string& contentKey, const std::string& btnName1KeyKey,
                   Action btn1Even, const std::string& btnName2Key, Action btn2Event, const std::string& btnName3Key,
                   Action btn3Event);
    // One button; the texts are handed to the self-localising elements as they are; the overlay is left alone.
    void ShowPopUp(const std::string& headerKey, const std::string& contentKey, const std::string& btnName1Key,
                   Action btn1Event, bool nolocaliseText) override;

    // Sets the root active or inactive; inactive also hides the voice-over button.
    void HandlePopUp(bool active) override;
    void Close();
    void HandleVoiceOverBtn(bool active);
    void PlayVoiceOver();

    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;

private:
    struct ButtonUse {
        std::string label;
        Action action;
    };
    void Show(const std::string& header, const std::string& content, std::vector<ButtonUse> buttons, bool widthControl);
};
