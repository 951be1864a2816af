#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Transform.h"

#include <string>
#include <vector>

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// The coach-mark tour of the home screen: six steps, each moving a cut-out over a home element with a
// localised bubble and the mascot pointing; Next advances, Close ends it. The step reached is stored in
// "TutIndex" (0-5, 6 stepped past the end, 10 closed), so a tour resumes where it stopped and never comes
// back once ended. A step is shown once even when both the first frame and InitTut start the tour.
class TutorialManager : public engine::MonoBehaviour {
public:
    std::vector<engine::Ref<engine::RectTransform>> TutPoses;
    std::vector<std::string> PopupTextsStrings;
    engine::Ref<engine::Transform> MascotNewPos, MascotOldPos;
    engine::Ref<engine::RectTransform> Maskcutout;
    engine::Ref<engine::GameObject> TutPanel, PopUp;
    engine::Ref<engine::Text> PopUpText;
    int TutIndex = 0;
    bool Potrait = false;
    std::string tutorialBtnSound = "Button_pressed";
    engine::Ref<engine::GameObject> mascotObject;  // the home mascot moved between the two parents

    static void Reflect(engine::Reflector<TutorialManager>& r);

    void LocalizedTutorialText(int index);
    void InitTut();
    engine::Sequence NextPos();
    void PlayTut();
    void OnTutNext();
    void CloseTut();

protected:
    void Start() override;

private:
    void StartTour(const char* log);
    void SetHomeScreenEnabled(bool enabled);
    void SendStepEvent(const std::string& name, bool withIndex);
    bool nextPosPending_ = false;  // a NextPos is waiting to show the step
};
