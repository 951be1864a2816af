// The class a reference field elsewhere only forward-declares.
#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"

class FarAway : public engine::MonoBehaviour {
public:
    int mark = 7;
};

void RegisterFarAway(engine::TypeRegistry& r) { r.Add<FarAway>("FarAway"); }
int MarkOf(const engine::Ref<FarAway>& r) { return r ? r->mark : -1; }
