#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>
#include <vector>

class DynamicOnBoardingManager;

// The base of the onboarding's panels: a name by which the manager and the other panels find it, a visible
// root shown and hidden, a scroll area for the tiles cloned from a template, an inline error, a login link,
// a scroll-depth hook, the root controller's data events while enabled, and the resume point.
class DynamicOnBoardingPanels : public engine::MonoBehaviour {
public:
    int panelNumber = 0;
    std::string panelName;
    int gradeNO = 0;
    engine::Ref<engine::GameObject> scrollView;
    engine::Ref<engine::GameObject> tileTemplate;
    engine::Ref<engine::GameObject> errorObject;
    engine::Ref<engine::GameObject> parentGO;
    engine::Ref<engine::ScrollRect> scrollViewRect;
    std::function<void()> OnScrollAction;
    engine::Ref<engine::Text> alreadyHaveAccount;
    engine::Ref<engine::Button> loginBtn;

    static void Reflect(engine::Reflector<DynamicOnBoardingPanels>& r);

    // The get-started panel (only it registers).
    static DynamicOnBoardingPanels* Instance() { return instance_.Get(); }
    static void SetInstance(DynamicOnBoardingPanels* p) { instance_ = engine::Ref<DynamicOnBoardingPanels>(p); }

    // --- virtual operations in slot order
    virtual void Creation();  // when the panel object is created
    virtual void ShowLogin();
    virtual void ScrollReactCallBack(engine::Vector2 value);
    virtual void DeleteTiles(bool value);
    virtual void HideErrorGo();
    virtual void GetStartedFetch(const std::string& data) { (void)data; }
    virtual void GradeDataFetch(const std::string& data) { (void)data; }
    virtual void PlayerInterestFetch(const std::string& data) { (void)data; }
    virtual void TotalSubjectFetch(const std::string& data) { (void)data; }
    virtual void EmailScreenData(const std::string& data) { (void)data; }
    virtual void PlanScreenData(const std::string& data) { (void)data; }
    virtual void OnClickContinue() {}
    virtual void OnClickBack() {}
    virtual void HandleTopBanner(bool value) { (void)value; }
    virtual void FillTopBar(int panelNO) { (void)panelNO; }
    virtual void LastSavedOnBoardingScreen(const std::string& name);

    // Shows or hides `screenObj` and makes this panel's name the current one (also when hiding).
    void HandleScreens(engine::GameObject* screenObj, bool value);
    void ShowErrorGO();
    void HandlePanel(bool value);
    // Hides this panel and shows every panel named `target` (as current), running `reached` for each.
    template <class F>
    void MoveTo(const std::string& target, F reached);

    static void ResetStatics() { instance_ = {}; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    static DynamicOnBoardingManager* Manager();
    static void DestroyAll(std::vector<engine::Ref<engine::GameObject>>& tiles);
    // A clone of the tile template under the scroll view, or null without a template.
    engine::GameObject* CloneTile();

private:
    bool following_ = false;
    static inline engine::Ref<DynamicOnBoardingPanels> instance_;
};

#include "accounts/onboarding/DynamicOnBoardingManager.h"

template <class F>
void DynamicOnBoardingPanels::MoveTo(const std::string& target, F reached) {
    if (engine::GameObject* own = parentGO.Get()) own->SetActive(false);
    DynamicOnBoardingManager* m = Manager();
    if (!m) return;
    for (DynamicOnBoardingPanels* p : m->PanelsNamed(target)) {
        p->HandleScreens(p->parentGO.Get(), true);
        reached(p);
    }
}
