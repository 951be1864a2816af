#pragma once
#include "app/home/GameObj.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {
class RectTransform;
}
class GameIcon;

// One game cell per configured entry, made on the first frame at the holder's position (no parent, no data).
class GamesContent : public engine::MonoBehaviour {
public:
    engine::Ref<engine::RectTransform> VideosHolder;
    engine::Ref<::GameIcon> gameIcon;
    std::vector<::GameObj> GameObj;

    static void Reflect(engine::Reflector<GamesContent>& r);
    void SetUpVideoContent();

protected:
    void Start() override { SetUpVideoContent(); }
};
