#include "props/RegisterPropsComponents.h"

#include "engine/core/Reflect.h"
#include "engine/core/TypeRegistry.h"
#include "props/diagnostics/ResonanceBedSnapper.h"
#include "props/diagnostics/ResonanceButton.h"
#include "props/diagnostics/ResonanceChairHorizontal.h"

void RegisterPropsComponents(engine::TypeRegistry& r) {
    engine::RegisterEnumNames<ResonanceChairHorizontal::MoveDirection>(
        {{"Down", ResonanceChairHorizontal::MoveDirection::Down}, {"Up", ResonanceChairHorizontal::MoveDirection::Up}});
    r.Add<ResonanceButton>("ResonanceButton");
    r.Add<ResonanceChairHorizontal>("ResonanceChairHorizontal");
    r.Add<ResonanceBedSnapper>("ResonanceBedSnapper");
}

void ResetPropsStatics() {}
