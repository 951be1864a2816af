#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"

#include <vector>

// The e-mail panel's pages: swipeable, snapping to the nearest page when let go, with a counter per page that
// grows on the current one and an analytics event each time another page becomes current. One page (or
// none) has nothing to snap to and reports nothing.
class EmailCarousel : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> contentPanel;
    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Ref<engine::GameObject> countersParent;
    engine::Ref<engine::GameObject> counterBtnGO;
    std::vector<engine::Ref<engine::Image>> counters;
    std::vector<float> pos;
    float scroll_pos = 0.0f;
    int currIndex = 0;
    int index = 0;

    static void Reflect(engine::Reflector<EmailCarousel>& r);

    void SetCarousel(int imageCount);
    void Click(engine::Transform* counter);

protected:
    void Update() override;
};
