#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

#include <deque>
#include <memory>
#include <string>

namespace engine {
class GridLayoutGroup;
class Image;
class RectTransform;
class ScrollRect;
struct Texture2D;
}  // namespace engine

// The video list: when the home lists open it, fetches the player's video page, builds one icon per video,
// downloads the thumbnails (version 1) and fits the grid to the screen; once every thumbnail has answered
// (or at once for an empty page) the list is shown and "VideoScreen_Reached" is sent.
class VideoContent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> VideosHolder;
    engine::Ref<engine::GameObject> videoObject;
    engine::Ref<engine::ScrollRect> scrollViewRect;
    bool isEventFired = false;
    bool isEndEventFired = false;
    int countOfVideo = 0;
    std::deque<int> videoIconIndexQ;

    static void Reflect(engine::Reflector<VideoContent>& r);

    void FetchVideoList();
    void SetUpVideoContent();
    void AssignScreenImages(engine::Image* image, std::shared_ptr<engine::Texture2D> texture);
    void ModifyCellSize(engine::GridLayoutGroup* grid);
    // The video list's cell rule for a w × h screen whose scroll view is `scrollHeight` high.
    static engine::Vector2 CellSizeFor(bool portrait, int w, int h, float scrollHeight, engine::Vector2 cell,
                                       bool& constraintOne);
    void ScrollReactCallBack(engine::Vector2 position);
    void BackButtonEvent();
    void DeleteChilds();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AllThumbnailsAnswered();
};
