#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Reflect.h"
#include "engine/core/Vector3.h"

#include <vector>

namespace engine {
class Camera;
class Transform;
}  // namespace engine
class Character;
class CustomParentAnimationSnapper;
class TweenAnchorPosition;
class TweenPositionY_NoOrder;

// The character shelf: a strip at the bottom of the screen with its own camera and object tree ("Rig") that
// slides open and shut with a button, closes by itself after 10 s without use, scrolls sideways under a finger
// with inertia, and keeps its characters in a row of slots 1.5 apart at scale 2.5. Characters leave it for the
// current floor (scale 3.92) and come back to it by being dragged across the shelf zone. Main thread only.
class CharSelectionRefactor : public engine::MonoBehaviour {
public:
    // Seconds without use before an open shelf closes.
    static constexpr float kCloseSeconds = 10.0f;
    static constexpr float kShelfScale = 2.5f;
    static constexpr float kWorldScale = 3.92f;
    static constexpr int kDragSamples = 10;

    engine::Ref<Character> m_LastChar;
    bool m_NeedToMakeSpace = false;
    int m_IndexToMakeSpace = -1;
    float m_CharacterPlacementSpace = 1.5f;
    bool m_ButtonEnabled = true;
    bool m_Opened = false;
    float m_TimerToClose = 0;
    std::vector<engine::Ref<Character>> m_Characters;  // not read
    // The shelf characters in slot order; destroyed ones are dropped when the row is next walked.
    std::vector<engine::Ref<Character>> m_CharactersInGUI;
    engine::Ref<engine::Transform> m_CameraTransform;
    engine::Ref<engine::Camera> m_Camera;
    engine::Ref<engine::GameObject> m_Parent;
    bool m_InGUIBefore = true;
    float m_MinX = 0;
    float m_MaxX = 0;
    float m_CameraRatio = 0;
    engine::Vector3 m_CameraStartPosition{};
    engine::Vector3 m_Diference{};
    float m_MoveSpeed = 15;
    bool m_WasPressed = false;
    float m_DragPower = 0;
    std::vector<float> m_DragPowerList;
    engine::Ref<TweenPositionY_NoOrder> m_CameraTween;
    float m_OpenedHeight = 0;
    float m_ClosedHeight = 0;
    engine::Ref<TweenAnchorPosition> m_ButtonTween;
    engine::Ref<TweenAnchorPosition> m_UpTween;
    engine::Ref<TweenAnchorPosition> m_DownTween;

    CharSelectionRefactor() { m_DragPowerList.reserve(30); }

    static void Reflect(engine::Reflector<CharSelectionRefactor>& r);

    // Opens a closed shelf or closes an open one, with its three motions; the auto-close timer restarts at 10 s.
    void TogglePanel();
    // Slides the shelf button in (true) or out; a repeated value does nothing.
    void EnableButton(bool value);
    // One scroll step with finger 0's press, hold and release flags; runs whether the shelf is open or not.
    void CameraProcess(bool down, bool hold, bool up);
    // A dragged character enters the shelf: under "Rig", no gravity or ordering, shrinking to 2.5 in 0.3 s.
    void MoveCharacterToGUI(Character* c, engine::Vector3 mousePosition);
    // A dragged character leaves the shelf for the current floor, growing to 3.92 in 0.3 s.
    void MoveCharactersToGame(Character* c, engine::Vector3 mousePosition);
    // Re-sorts the shelf row by world x, smallest first (both arguments unused).
    void FindPosition(Character* c, engine::Vector3 pos);
    // A shelf character laid on a stretcher slot at once, at scale 3.92; a healthy one falls sick with a random
    // condition 1..7. A null character or slot does nothing.
    void MoveCharacterToStretchers(Character* c, CustomParentAnimationSnapper* s);
    // x kept so the view stays in [0, 1.5 n + 2] (the right end wins when the view is wider); y, z unchanged.
    engine::Vector3 LimitPosition(engine::Vector3 pos);
    // Appends below 10 samples; with 10, drops the oldest.
    void AddDragPower(float value);
    // Mean of the samples; 1 when the mean is exactly 0; 0 without samples.
    float GetAvarageDragPower();
    void TweenCamera(bool open);
    void TweenButton(bool value);
    // The main camera's position tween lowers it by 2 (opening) or raises it back; a failure is logged.
    void TweenMainCamera(bool value);
    // Every shelf character at its slot (1.5 i - 5, -0.1, 0) at scale 2.5.
    void RecalculateGUICharacterPositions();
    // Every shelf character but the one left out glides toward its slot at 4 units per second.
    void ProcessGUICharacterPositions();
    // Moves c to place `index` of the row unless index is the left-out slot. Nothing calls it.
    void MoveElementIfNeeded(int index, Character* c);
    // An Up action on c that ends the room-making. Nothing calls it.
    void MoveCharacterToPosition(Character* c);

    // The shelf characters still alive, in slot order (the dead ones are dropped first).
    const std::vector<engine::Ref<Character>>& LiveCharacters();

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 SlotPosition(int index) const;
    engine::Vector3 PointerWorld(engine::Vector3 screen) const;
    void MoveCameraToward(engine::Vector3 target, float factor);
    void RemoveFromShelf(Character* c);
    void PlayAnchor(TweenAnchorPosition* t, engine::Vector3 from, engine::Vector3 to);
};
