#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"
#include "engine/render/TextMesh.h"
#include "props/PropText.h"
#include "world/characters/SnapperHolder.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenTextNumber.h"

#include <type_traits>
#include <vector>

// What the three scales share: the display that counts from the value shown to a new one, the moving part, and
// the group of slots of which only one may hold somebody. `Base` is the class each member's Part names.
template <class Base>
class ScalesCounter : public Base {
public:
    static constexpr float kCountDelay = 0.4f;

    // Optional: the moving part, forward when loaded, backward when unloaded.
    engine::Ref<TweenLocalPosition> m_AnimationTween;
    float m_CurrentValue = 0;
    engine::Ref<TweenTextNumber> m_TextTween;
    engine::Ref<engine::TextMesh> m_Text;
    // Units per second of the count.
    float m_ChangeSpeed = 10;
    std::vector<engine::Ref<SnapperHolder>> m_OtherCs;
    bool m_UseTween = false;

    static void Reflect(engine::Reflector<ScalesCounter>& r) {
        r.template Base<Base>();
        r.Field("m_AnimationTween", &ScalesCounter::m_AnimationTween);
        r.Field("m_CurrentValue", &ScalesCounter::m_CurrentValue);
        r.Field("m_TextTween", &ScalesCounter::m_TextTween);
        r.Field("m_Text", &ScalesCounter::m_Text);
        r.Field("m_ChangeSpeed", &ScalesCounter::m_ChangeSpeed);
        r.Field("m_UseTween", &ScalesCounter::m_UseTween);
        r.RequireField("m_Text", &ScalesCounter::m_Text);
    }

    // After 0.4 s, counts the display to `target` at m_ChangeSpeed a second (or hands it to the text tween).
    engine::Sequence AnimateNumbers(float target) {
        engine::Ref<ScalesCounter> self(this);
        co_await engine::WaitForSeconds{kCountDelay};
        if (ScalesCounter* s = self.Get()) s->OnCountStart(target);
        ScalesCounter* s = self.Get();
        if (!s) co_return;
        if (s->m_UseTween) {
            if (TweenTextNumber* t = s->m_TextTween.Get()) {
                t->from = s->m_CurrentValue;
                t->to = target;
                t->Reset();
                t->Play(true);
            }
            s->m_CurrentValue = target;
            co_await engine::NextFrame{};
            co_return;
        }
        while ((s = self.Get()) && s->m_CurrentValue != target) {
            s->m_CurrentValue = engine::Mathf::MoveTowards(s->m_CurrentValue, target, s->m_ChangeSpeed * engine::Time::GetDeltaTime());
            if (engine::TextMesh* text = s->m_Text.Get()) text->SetText(prop_text::TwoDecimals(s->m_CurrentValue));
            co_await engine::NextFrame{};
        }
    }

    // A slot of the group other than this one holds somebody.
    bool GroupBusy() {
        const SnapperHolder* me = nullptr;
        if constexpr (std::is_base_of_v<SnapperHolder, Base>) me = this;
        for (const engine::Ref<SnapperHolder>& h : m_OtherCs) {
            SnapperHolder* o = h.Get();
            if (o && o != me && o->m_HoldingObject) return true;
        }
        return false;
    }

protected:
    // Every slot of `root` and its children.
    void FindGroup(engine::GameObject* root) {
        m_OtherCs.clear();
        if (!root) return;
        for (SnapperHolder* h : root->template GetComponentsInChildren<SnapperHolder>(true)) m_OtherCs.emplace_back(h);
    }
    // Restarts the count toward `target`.
    void CountTo(float target) {
        this->StopAllCoroutines();
        this->StartCoroutine(AnimateNumbers(target));
    }
    void PlayPart(bool forward) {
        if (TweenLocalPosition* t = m_AnimationTween.Get()) t->Play(forward);
    }
    // Runs after the 0.4 s wait, before the count.
    virtual void OnCountStart(float target) { (void)target; }
};
