/*
 * Lets a question screen trigger the mascot's reactions and the question's voice-over without
 * knowing the class behind them.
 */
#pragma once

// A mascot's reactions to the child.
class IMascotAnimationAndSoundEffects {
public:
    virtual ~IMascotAnimationAndSoundEffects() = default;
    virtual void PlayMascotCorrectAnswer() = 0;
    virtual void PlayMascotWrongAnswer(int i) = 0;
    virtual void PlayMascotPoke() = 0;
    virtual void PlayMascotImpatient() = 0;
    virtual void PlayQuestionSound() = 0;
};
