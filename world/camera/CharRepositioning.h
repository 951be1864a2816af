#pragma once

#include "engine/core/Ref.h"
#include "world/core/MainComponent.h"

#include <vector>

class Character;

// Pushes the characters standing on the current floor apart in depth whenever one of them lands, so that
// neighbours in depth order never share one depth.
class CharRepositioning : public MainComponent {
public:
    // Scratch list of the characters being separated.
    std::vector<engine::Ref<Character>> m_SortingCharacterList;
    // Every character that registered itself; destroyed ones are skipped and dropped.
    std::vector<engine::Ref<Character>> m_Characters;

    // Nearer neighbours than this in the sorted list are separated.
    static constexpr float kMinGap = 0.12f;
    // How far the nearer of two neighbours moves toward the viewer per step.
    static constexpr float kStep = 0.07f;

    static void Reflect(engine::Reflector<CharRepositioning>& r) { r.Base<MainComponent>(); }

    void RegisterCharacter(Character* c);
    // The characters on the camera's floor, outside the shelf and in no holder, sorted furthest back first;
    // a neighbour closer than 0.12 in z moves 0.07 nearer and the scan starts again, until no pair is.
    void RepositionCharacters();
    // Moves `charact` further back by 0.125..0.225 for each registered character within 0.12 of its depth
    // (itself included). Nothing calls it.
    void RepositionCharacters(Character* charact);
};
