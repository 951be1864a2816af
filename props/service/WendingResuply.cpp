// The food vending machine's stock: refilled from its hidden template whenever it is shown empty.

#include "props/service/WendingResuply.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "world/effects/PolygonBuilding.h"

using namespace engine;

void WendingResuply::Reflect(Reflector<WendingResuply>& r) {
    r.Base<MonoBehaviour>();
    r.TemplateField("m_InnerReff", &WendingResuply::m_InnerReff);
    r.RequireField("m_InnerReff", &WendingResuply::m_InnerReff);
    r.RequireChild(kStockName);
}

void WendingResuply::OnEnable() {
    Transform* stock = GetTransform()->Find(kStockName);
    int items = 0;
    // Counts the children of the shelves, not the shelves: three shelves with 2, 0 and 1 items
    // give 3 and nothing happens, while three bare ones give 0 and are refilled. A missing stock
    // also counts as 0.
    for (int i = 0; stock && i < stock->GetChildCount(); ++i) items += stock->GetChild(i)->GetChildCount();
    if (items > 0) return;
    Transform* model = m_InnerReff.Get();
    // Leaves before anything is destroyed, so without a template the bare shelves stay.
    if (!model) return;
    if (stock) {
        // Gives up the name before the copy takes it, so a lookup of kStockName cannot pick the
        // emptied stock.
        stock->GetGameObject()->SetName(std::string(kStockName) + " (emptied)");
        Destroy(stock->GetGameObject());
    }
    GameObject* copy = Instantiate(model->GetGameObject(), GetTransform());
    copy->SetName(kStockName);
    copy->SetActive(true);
    for (PolygonBuilding* p : copy->GetComponentsInChildren<PolygonBuilding>(true)) p->CreateMeshOfCorners();
}
