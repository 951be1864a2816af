#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

// The panel that asks a device user who has not signed up for an e-mail and a password before the
// statistics are shown. Failures are reported through the client's error event and end the overlay; the
// panel stays for another try. The password is never logged.
class TovanaUpdateUser : public engine::MonoBehaviour {
public:
    static inline engine::Ref<TovanaUpdateUser> Instance;

    engine::Ref<engine::GameObject> updateUserPanel;
    engine::Ref<engine::InputField> emailField;
    engine::Ref<engine::InputField> passwordField;
    engine::Ref<engine::Button> signupButton;
    bool loading = false;
    bool finishedUpdatingUser = true;

    static void Reflect(engine::Reflector<TovanaUpdateUser>& r);

    // Brings the instance to the front and shows its panel; nothing without an instance.
    static void ShowScreen();
    // True without an instance.
    static bool GetFinishedUpdatingUser();
    static void SetFinishedUpdatingUser(bool state);
    void SignupUser();
    void EnableButtons();
    void HideScreen();
    void ShowSignupBenefits();
    void SetLoading(bool state);

    static void ResetStatics() { Instance = {}; }

protected:
    void Awake() override;
    void OnDestroy() override;
};
