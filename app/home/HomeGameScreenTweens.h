#pragma once
#include "app/seams/IHomeGameScreenTweens.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Vector3.h"

namespace engine {
class Image;
}
class VideoContent;

// The home screen's two list buttons (games, videos) and the home mascot's idle: a pressed button's holder
// slides off the screen, the mascot points at it, and the list opens once its content is ready; every 20 s
// of idle the mascot gets bored. Also the touch blocker that other screens raise while they work.
class HomeGameScreenTweens : public engine::MonoBehaviour, public IHomeGameScreenTweens {
public:
    engine::Vector3 desiredPositionGameBtn{}, desiredPositionvideoBtn{};
    engine::Vector3 initialGameBtnPos{}, initialGameIconPos{}, initialVideoBtnPos{}, initialVideoIconPos{};
    engine::Ref<engine::Image> GameIcon, VideoIcon;
    engine::Ref<engine::GameObject> gameButton, VideoButton;
    engine::Ref<engine::GameObject> GameBg, VideoBg;
    engine::Ref<engine::GameObject> GamesList, VideosList, HomegameScreenContent;
    bool Games = false, Videos = false;
    bool justGameNVidBtnClk = false;
    bool CanGetBored = true;
    float levelTimer = 0.0f;
    float time_to_get_Bored = 20.0f;
    float holderSpeed = 6000.0f;
    engine::Ref<engine::GameObject> rayCastResistant;
    engine::Ref<VideoContent> videoContentRef;

    static inline engine::Event<> openGameList, openVideoList, baloonPress, loadPanel;

    static void Reflect(engine::Reflector<HomeGameScreenTweens>& r);

    void ShowGameList();
    void ShowVideosList();
    engine::Sequence showGameList();
    engine::Sequence showVideoList();
    static void loadThePanels();  // raises loadPanel
    void LoadThePanel();
    engine::Sequence FadeIcon(engine::Image* icon);
    void ShowVidListEventCall();
    void ShowGameListEventCall();
    void CloseContent(bool isVideoScreenActive);
    void Reset();
    void SavePos();
    void HandleTopPanel();
    void HandleMainContent(bool shown);
    void EnableEventSytem();
    bool IsVideoContentEnable() const;
    bool IsVidScreenActive() const { return IsVideoContentEnable(); }
    void DeleteVideoEntries();
    // Logs "HandleRayCast: " with the value (error severity) and shows or hides the touch blocker.
    void HandleRayCast(bool raised) override;
    void StopMascot() override { CanGetBored = false; }
    void ResumeMascot() override { CanGetBored = true; }
    void SwitchOff() override { SetEnabled(false); }  // the idle timer keeps its value
    void BaloonPress();
    static void balloonPess() { baloonPress.Raise(); }

    static void ResetStatics() {
        openGameList.Clear();
        openVideoList.Clear();
        baloonPress.Clear();
        loadPanel.Clear();
    }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Slide(engine::GameObject* holder, engine::Vector3 target);
    void OpenList(bool games);
};
