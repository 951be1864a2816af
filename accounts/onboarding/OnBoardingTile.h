#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include <string>

// The tile of every item an onboarding panel or picker shows (a page, an age, an interest, a subject, a
// plan line, an avatar). It restores its toggle from the stored choices on its first frame, and its toggle
// operations store the grown-up's choices in the preferences the onboarding reads.
class OnBoardingPageSpecific : public engine::MonoBehaviour {
public:
    static inline const std::string GetStarted = "GetStarted";
    static inline const std::string SelectedGrade = "SelectedGrade";
    static inline const std::string SelectedInterest = "SelectedInterest";
    static inline const std::string SelectedSubject = "SelectedSubject";
    static inline const std::string SelectedSubjectId = "SelectedSubjectId";
    static inline const std::string SelectedAvatar = "SelectedAvatar";
    static inline const std::string SelectedGradeNum = "SelectedGradeNum";
    static inline const std::string SelectedAge = "SelectedAge";
    static inline const std::string PlayersEmail = "PlayersEmail";

    engine::Ref<engine::Text> Title;
    std::string subjectIdentifier;
    int gradeIdentifier = 0;
    engine::Ref<engine::Image> img;
    engine::Ref<engine::Toggle> TileToggle;
    engine::Ref<engine::ToggleGroup> group;
    int intGrade = 0;
    int Id = 0;
    int SubjectId = 0;
    int objCount = 0;
    int PlanId = 0;  // 1 grade, 2 subject, 3 plain, 4 e-mail
    std::string PlanFormat;
    std::string ActiveToggleGrade;
    std::string ActiveToggleSubject;
    std::string ActiveToggleAvatar;
    engine::Ref<engine::GameObject> interestBorder;
    engine::Ref<engine::GameObject> subjectBorder;

    static void Reflect(engine::Reflector<OnBoardingPageSpecific>& r);

    void CheckPlayerPrefs4();
    void GetActiveToggleGrade();
    void GetActiveToggleIntrest();
    void GetActiveToggleSubject();
    void GetActiveToggleAvatar();
    void OnInterestClick();
    void OnSubjectClick();
    // The plan id of a plan line by its placeholder.
    static int PlanIdOf(const std::string& line);
    void SetTitle(const std::string& text);

protected:
    void Start() override;

private:
    // The text of the first text component under a toggle (or "").
    static std::string LabelOf(engine::Toggle* toggle);
};
