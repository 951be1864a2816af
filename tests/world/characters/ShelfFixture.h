#pragma once

#include "CharacterFixture.h"

#include "engine/input/Input.h"
#include "engine/input/InputState.h"
#include "engine/ui/RectTransform.h"
#include "world/camera/CharSelectionRefactor.h"
#include "world/tweens/TweenAnchorPosition.h"
#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenPositionY_NoOrder.h"

#include <string>
#include <vector>

// The character world plus the shelf: "World/Shelf" with its "Rig" (at y -100, inactive while closed) and the
// rig's camera (ortho 5, open at local y 4.9, closed at 2.9, a 0.3 s y tween), the interface tweens the shelf
// drives, and a position tween on the main camera.
class ShelfTest : public CharacterTest {
protected:
    ShelfTest() {
        using namespace engine;
        for (const char* p : {"World/App/GUI/Up", "World/App/GUI/Down", "World/App/GUI/Selection/Button"}) {
            GameObject* g = Obj(p);
            if (!g->GetComponent<RectTransform>()) g->AddComponent<RectTransform>();
            g->AddComponent<TweenAnchorPosition>()->SetEnabled(false);
        }
        camera->GetGameObject()->AddComponent<TweenPosition>()->SetEnabled(false);
        // Far enough back to see every depth of the floor (the shipped camera stands at -50 too).
        Vector3 c = camera->GetTransform()->GetPosition();
        camera->GetTransform()->SetPosition({c.x, c.y, -50});
        GameObject* rig = Obj("World/Shelf/Rig");
        rig->GetTransform()->SetPosition({0, -100, 0});
        GameObject* rigCam = Obj("World/Shelf/Rig/Camera");
        rigCam->GetTransform()->SetLocalPosition({0, 2.9f, -10});
        shelfCamera = rigCam->AddComponent<Camera>();
        shelfCamera->SetOrthographicSize(5);
        shelfCamera->SetDepth(1);
        auto* y = rigCam->AddComponent<TweenPositionY_NoOrder>();
        y->duration = 0.3f;
        y->SetEnabled(false);
        rig->SetActive(false);
    }

    // Shelf characters have the shipped rig's proportions: a 0.3 x 0.62 box, drawn at 2.5 or 3.92.
    static void ShelfSized(Character* c, float scale) {
        auto* box = c->GetComponent<engine::BoxCollider2D>();
        box->SetSize({0.3f, 0.62f});
        box->SetOffset({0, 0.31f});
        c->GetTransform()->SetLocalScale({scale, scale, scale});
    }

    // The shelf with `n` shelf characters "S0".. in its row (healthy, or sick with `sick`), started.
    CharSelectionRefactor* AddShelf(int n, ConditionType sick = ConditionType::None) {
        using namespace engine;
        std::vector<Ref<Character>> row;
        for (int i = 0; i < n; ++i) {
            Character* c = AddCharacter("S" + std::to_string(i), {0, 0, 0}, sick);
            ShelfSized(c, 3.92f);
            c->GetTransform()->SetParent(Obj("World/Shelf/Rig")->GetTransform());
            c->m_InGUI = true;
            c->EnableGravity(false);
            c->EnableOrder(false);
            c->m_CanOrderWhileDragging = false;
            row.emplace_back(c);
        }
        shelf = rt.Scene().Add<CharSelectionRefactor>("World/Shelf", [&](CharSelectionRefactor& s) {
            s.m_CharactersInGUI = row;
            s.m_OpenedHeight = 4.9f;
            s.m_ClosedHeight = 2.9f;
        });
        root->m_CharSelectionR = shelf;
        rt.Frame();
        return shelf;
    }

    static engine::InputState& Device() { return engine::Input::Device(); }
    engine::Vector2 ShelfScreen(engine::Vector3 world) {
        engine::Vector3 s = shelfCamera->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    engine::Camera* shelfCamera = nullptr;
    CharSelectionRefactor* shelf = nullptr;
};
