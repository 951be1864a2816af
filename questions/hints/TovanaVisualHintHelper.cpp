/*
 * Walks from the registered creator to its panel, the panel's "pathgrid" child and that child's
 * grid component, then picks one number by exact, case-sensitive keyword.
 */
#include "questions/hints/TovanaVisualHintHelper.h"

#include "questions/hints/TovanaVisualHintCreator.h"
#include "questions/hints/TovanaVisualHintGrid.h"
#include "questions/hints/TovanaVisualHintManager.h"

#include "engine/core/Transform.h"

float TovanaVisualHintHelper::GetValueWithKeyword(const std::string& input) {
    TovanaVisualHintCreator* creator = TovanaVisualHintManager::VisualHintCreator.Get();
    engine::GameObject* panel = creator ? creator->GetVisualHintPanel() : nullptr;
    engine::Transform* child = panel ? panel->GetTransform()->Find("pathgrid") : nullptr;
    TovanaVisualHintGrid* grid = child ? child->GetGameObject()->GetComponent<TovanaVisualHintGrid>() : nullptr;
    if (!grid) return 0.0f;
    if (input == "GridCellW") return grid->cellSize;
    if (input == "GridSpacing") return grid->spacing;
    // SetupGrid accepts a length of 0, so the path can be empty; calling front() on it would be
    // undefined, hence the 0.
    if (input == "GridFirstPathX") return grid->path.empty() ? 0.0f : grid->path.front().x;
    if (input == "GridFirstPathY") return grid->path.empty() ? 0.0f : grid->path.front().y;
    return 0.0f;
}
