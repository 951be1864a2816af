#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Tween.h"

#include <vector>

// The pointing hand of the templates: it fades in, tilts to press, moves from the start to the end point
// (or holds still for a tap in place), tilts back, fades out and starts over 0.5 s after the fade-out began.
// loopCount -1 loops for ever; a stop lets the running cycle finish. A new start replaces the running chain.
class TovanaHoverHandHandler : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> HandOB;  // the visible hand with its canvas group; the part that tilts
    engine::Vector3 startPos;
    engine::Vector3 endPos;
    int loopCount = 0;
    bool inPlaceMovement = false;
    bool pathMovement = false;

    static constexpr float kFade = 0.25f;
    static constexpr float kTilt = 0.5f;
    static constexpr float kMove = 0.7f;
    static constexpr float kRestart = 0.5f;
    static constexpr float kPressDegrees = 20.0f;

    static void Reflect(engine::Reflector<TovanaHoverHandHandler>& r);

    // Nothing when either point is the zero vector.
    void StartHandPathMovement(engine::Vector3 start, engine::Vector3 end, int loopCount);
    void StartHandInPlace(engine::Vector3 pos, int loopCount);
    // No new cycle starts; the running one ends.
    void EndHandAnimation() { loopCount = 0; }
    void SetStartPosition(engine::Vector2 pos) { startPos = {pos.x, pos.y, 0.0f}; }
    void SetEndPosition(engine::Vector2 pos) { endPos = {pos.x, pos.y, 0.0f}; }
    engine::Vector2 GetStartPos() const { return {startPos.x, startPos.y}; }
    engine::Vector2 GetEndPos() const { return {endPos.x, endPos.y}; }
    // Starts one cycle (by name too): endless at -1, counted while loopCount > 0, else nothing.
    void RotateHand();

private:
    void Begin();
    void Step(int step, bool endless);
    void Track(const engine::tween::TweenHandle& h);
    engine::tween::TweenHandle Fade(float to);
    engine::tween::TweenHandle Tilt(float toDegrees);

    std::vector<engine::tween::TweenId> running_;
    uint64_t generation_ = 0;
};
