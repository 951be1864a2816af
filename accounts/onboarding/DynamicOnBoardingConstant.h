/*
 * Gives the onboarding one spelling for the strings that select panels and remote content. Panels
 * compare panelName with these values and pass them to MoveTo, while the remote fetches pass
 * ONBOARDING followed by a text group. A changed value must still match the name used at the other
 * end.
 */
#pragma once
#include <string>

// Names of the onboarding's panels, remote-text groups and resume key.
class DynamicOnBoardingConstant {
public:
    static inline const std::string GETSTARTED = "GetStarted";
    static inline const std::string PICKGRADE = "PickGrade";
    static inline const std::string INTEREST = "Interest";
    static inline const std::string SUBJECTS = "Subjects";
    static inline const std::string SIGNUPEMAIL = "SignUpEmail";
    static inline const std::string PLAN = "Plan";
    static inline const std::string ONBOARDING = "Onboarding";
    static inline const std::string GETSTARTEDTEXT = "GetStartedText";
    static inline const std::string AGE = "Age";
    // Same text as SUBJECTS, so the panel and its text group cannot be told apart by value.
    static inline const std::string SUBJECTSTEXT = "Subjects";
    static inline const std::string SIGNUPEMAILTEXT = "SignUpEmailText";
    static inline const std::string PLANTEXT = "PlanText";
    static inline const std::string SAVEDONBOARDINGPANEL = "SavedOnBoardingPanel";
    static inline const std::string ENTERNAME = "EnterName";
    static inline const std::string GETSTARTED_60 = "GetStarted_60";
    static inline const std::string INTERRUPT = "Interrupt";
    static inline const std::string CAROUSEL = "Carousel";
    static inline const std::string GROWNUP = "GrownUp";
    static inline const std::string SELECTAGE = "SelectAge";
};
