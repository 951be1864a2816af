/*
 * Places things on the panel of the registered creator: one method clones the creator's image
 * template there, the other works out where a cell of the "pathgrid" lies. Both read the shared
 * creator reference on each call and give an empty result when a link of the chain is missing.
 */
#include "questions/hints/TovanaVisualHintManager.h"

#include "questions/hints/TovanaVisualHintCreator.h"
#include "questions/hints/TovanaVisualHintGrid.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

GameObject* TovanaVisualHintManager::CreateImageObject(const std::string& name, std::shared_ptr<Sprite> sprite,
                                                       Rect rect, float rotation) {
    TovanaVisualHintCreator* creator = VisualHintCreator.Get();
    GameObject* panel = creator ? creator->GetVisualHintPanel() : nullptr;
    GameObject* templ = creator ? creator->ImageTemplate.Get() : nullptr;
    if (!panel || !templ) return nullptr;
    GameObject* made = Instantiate(templ, panel->GetTransform());
    made->SetName(name);
    Image* image = made->GetComponentInChildren<Image>(true);
    if (image) {
        // The name matters only when no sprite was given. If it matches none of the three either,
        // the template keeps its own picture, but still with its aspect preserved.
        if (!sprite) {
            if (name == "obstacle0") sprite = TovanaVisualHintCreator::GetSprite("obstacle1");
            else if (name == "obstacle1" || name == "obstacle2") sprite = TovanaVisualHintCreator::GetSprite("obstacle2");
            image->SetPreserveAspect(true);
        }
        if (sprite) image->SetSprite(sprite);
    }
    if (auto* rt = dynamic_cast<RectTransform*>(made->GetTransform())) {
        rt->SetSizeDelta({rect.width, rect.height});
        rt->SetAnchoredPosition({rect.x, rect.y});
    }
    made->GetTransform()->SetLocalRotation(Quaternion::Euler(0.0f, 0.0f, rotation));
    return made;
}

Rect TovanaVisualHintManager::GetRectOfCurrentCommand(int column, int row) {
    TovanaVisualHintCreator* creator = VisualHintCreator.Get();
    GameObject* panel = creator ? creator->GetVisualHintPanel() : nullptr;
    Transform* gridT = panel ? panel->GetTransform()->Find("pathgrid") : nullptr;
    auto* gridRect = gridT ? dynamic_cast<RectTransform*>(gridT) : nullptr;
    auto* panelRect = panel ? dynamic_cast<RectTransform*>(panel->GetTransform()) : nullptr;
    TovanaVisualHintGrid* grid = gridT ? gridT->GetGameObject()->GetComponent<TovanaVisualHintGrid>() : nullptr;
    if (!gridRect || !panelRect || !grid) return {};
    const Rect g = gridRect->GetRect();
    const float H = panelRect->GetRect().height;
    const float c = grid->cellSize, s = grid->spacing, step = c + s;
    // Gives the cell's centre, one spacing in from the grid's left edge. With g.x = -100, c = 40
    // and s = 10, column 0 is at -100 - 20 + 50 = -70 and column 1 at -20.
    const float x = g.x - c / 2.0f + step * float(column + 1);
    // Rows go downwards. With H = 600, g.height = 200, g.y = -100 and the same cells, row 0 is at
    // 200 + 200 - 10 - 25 = 365 and row 1 at 315.
    const float y = (H - g.height) / 2.0f - 2.0f * g.y - s - step * float(row) - step / 2.0f;
    return Rect{x, y, c, c};
}
