#pragma once

#include "engine/core/MonoBehaviour.h"

#include <string>

namespace engine {
class Collider2D;
class GameObject;
}

// A bowl of rice: an ingredient dropped on it is eaten up and its topping shows (one topping at a time).
class Rice : public engine::MonoBehaviour {
public:
    static constexpr float kReach = 1;

    static void Reflect(engine::Reflector<Rice>& r);

    // The topping child for an ingredient's name, or null when the rice takes none.
    static const char* ToppingFor(const std::string& ingredientName);
    // Only the child named `topping` shows.
    void ShowTopping(const std::string& topping);

protected:
    void OnTriggerEnter2D(engine::Collider2D* c) override;
    void OnTriggerExit2D(engine::Collider2D* c) override;
};
