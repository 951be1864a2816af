// One frame of the shipped floor 0 after its machines have given out 200 cups, drinks and tickets (66 cups of
// water set down along the floor, 66 drinks of 22 slots left in the trays, 68 queue tickets taken and dropped along the floor),
// against the same floor fresh (bar: 1.5 times the fresh frame).
#include "bench/PlayScene.h"
#include "hospital/GameComponents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/input/TouchScript.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/testing/TestRuntime.h"
#include "props/service/DrinkBoxGroup.h"
#include "props/service/NrDispenser.h"
#include "props/service/WaterDispenser.h"
#include "world/core/App.h"
#include "world/core/GravityObject.h"
#include "world/helpers/LocalRewardSystem.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kCups = 66;
constexpr int kDrinks = 66;
constexpr int kTickets = 68;

struct DrinksFloor {
    std::unique_ptr<engine::testing::TestRuntime> rt;
    std::string error;
    int cups = 0;
    int drinks = 0;
    int tickets = 0;

    explicit DrinksFloor(bool used) {
        rt = std::make_unique<engine::testing::TestRuntime>();
        if (!LoadPlayScene(*rt)) {
            error = "no build list";
            return;
        }
        engine::testing::TouchScript s;
        s.Wait(45).Tap(0, {1170, 340}, 2).Wait(40).Tap(0, {870, 240}, 2).Wait(60);
        s.Run([&] { rt->Frame(); });
        App* app = App::_Instance.Get();
        GameObject* floor = app ? app->GetCurrentFloorObject() : nullptr;
        Transform* corner = floor ? floor->GetTransform() : nullptr;
        Transform* dispenserT = corner ? corner->Find("WaterDispenser") : nullptr;
        Transform* slotT = corner ? corner->Find("DrinksMachine/Slots/Slot0") : nullptr;
        Transform* ticketsT = corner ? corner->Find("TicketDispenser") : nullptr;
        NrDispenser* numbers = ticketsT ? ticketsT->GetGameObject()->GetComponentInChildren<NrDispenser>() : nullptr;
        if (!dispenserT || !slotT || !numbers || app->GetCurrentFloor() != 0) {
            error = "floor 0's drink corner and ticket dispenser not reached";
            return;
        }
        if (!used) return;
        WaterDispenser* dispenser = dispenserT->GetGameObject()->GetComponent<WaterDispenser>();
        for (int i = 0; i < kCups; ++i) {
            dispenser->ActionClick({});
            rt->Frames(3);
        }
        // Slots beside the shipped one, three drinks each.
        std::vector<DrinkBoxGroup*> slots{slotT->GetGameObject()->GetComponent<DrinkBoxGroup>()};
        while (int(slots.size()) * DrinkBoxGroup::kDrinks < kDrinks)
            slots.push_back(Instantiate(slots[0], slotT->GetParent()));
        rt->Frame();
        for (int round = 0; round < DrinkBoxGroup::kDrinks; ++round) {
            for (DrinkBoxGroup* slot : slots) slot->ActionDown({});
            rt->Step(1);
        }
        // Each ticket taken (the dispenser is ready again a second later) and let fall.
        for (int i = 0; i < kTickets; ++i) {
            numbers->ActionClick({});
            rt->Frames(2);
            if (InteractableObject* ticket = numbers->m_LastTicket.Get()) {
                ticket->ActionDown({});
                ticket->ActionUp({});
                ticket->GetTransform()->SetPosition({0.3f + 0.4f * float(tickets++), -4.8f, 0});
            }
            rt->Step(1.1f);
        }
        rt->Step(3);  // every cup full
        // The cups carried off and set down along the floor, a hand apart; the drinks left where they fell.
        int n = 0;
        for (Transform* t : dispenserT->GetGameObject()->GetComponentsInChildren<Transform>())
            if (t->GetGameObject()->GetName() == "GlassReference(Clone)") {
                auto* g = t->GetGameObject()->GetComponent<GravityObject>();
                g->GetTransform()->SetParent(corner);
                g->GetTransform()->SetPosition({0.2f + 0.4f * float(n++), -5.0f, 0});
                g->ApplyGravity(false);
                ++cups;
            }
        for (DrinkBoxGroup* slot : slots) drinks += DrinkBoxGroup::kDrinks - slot->m_drinksRemain;
        rt->Step(2);
    }
    ~DrinksFloor() { rt.reset(); }
};

void BM_Floor0FrameAfterDrinks(benchmark::State& state) {
    DrinksFloor f(state.range(0) != 0);
    if (!f.error.empty()) {
        state.SkipWithError(f.error.c_str());
        return;
    }
    for (auto _ : state) f.rt->Frame();
    state.counters["cups"] = f.cups;
    state.counters["drinks"] = f.drinks;
    state.counters["tickets"] = f.tickets;
    auto& world = f.rt->GetRuntime().Service<Physics2DWorld>();
    state.counters["colliders"] = world.ColliderCount();
    state.counters["pairs"] = world.PairCount();
}
// 0: the fresh floor (the baseline); 1: after the 200 cups, drinks and tickets.
BENCHMARK(BM_Floor0FrameAfterDrinks)->Arg(0)->Arg(1)->ArgName("served")->Unit(benchmark::kMicrosecond);

}  // namespace
