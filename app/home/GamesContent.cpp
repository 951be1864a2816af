/*
 * Makes copies of the icon template on the first frame, and none when the template or the holder
 * is unset.
 */
#include "app/home/GamesContent.h"

#include "app/home/GameIcon.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/RectTransform.h"

void GamesContent::Reflect(engine::Reflector<GamesContent>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("VideosHolder", &GamesContent::VideosHolder);
    r.Field("gameIcon", &GamesContent::gameIcon);
    r.Field("GameObj", &GamesContent::GameObj);
}

void GamesContent::SetUpVideoContent() {
    ::GameIcon* templ = gameIcon.Get();
    engine::RectTransform* holder = VideosHolder.Get();
    if (!templ || !holder) return;
    // Only the length of the list counts: three entries give three copies of the template at the
    // same position.
    for (size_t i = 0; i < GameObj.size(); ++i)
        engine::Instantiate(templ->GetGameObject(), holder->GetPosition(), engine::Quaternion::identity());
}
