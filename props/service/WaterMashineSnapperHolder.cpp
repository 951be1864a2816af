// The cup place under a drink machine's spout, and the coffee machine's body that runs its stream.

#include "props/service/WaterMashineSnapperHolder.h"

#include "engine/core/Transform.h"
#include "props/service/CoffeMashine.h"
#include "world/characters/LiquidContainer.h"
#include "world/core/App.h"
#include "world/tweens/TweenPosition.h"
#include "world/tweens/TweenRotation.h"

#include <vector>

using namespace engine;

namespace {
SoundManager* Sounds() {
    App* app = App::_Instance.Get();
    return app ? app->m_Sounds.Get() : nullptr;
}
}  // namespace

void WaterMashineSnapperHolder::Reflect(Reflector<WaterMashineSnapperHolder>& r) {
    r.Base<SnapperHolder>();
    r.Field("m_Animate", &WaterMashineSnapperHolder::m_Animate);
    r.Field("m_AnimationSound", &WaterMashineSnapperHolder::m_AnimationSound);
    r.Field("m_FillSound", &WaterMashineSnapperHolder::m_FillSound);
    r.Field("m_Particle", &WaterMashineSnapperHolder::m_Particle);
    r.Field("m_Tween", &WaterMashineSnapperHolder::m_Tween);
    r.RequireField("m_Particle", &WaterMashineSnapperHolder::m_Particle);
}

void WaterMashineSnapperHolder::OnSceneStart() {
    SnapperHolder::OnSceneStart();
    if (ParticleSystem* p = m_Particle.Get()) p->GetEmission().SetEnabled(false);
}

void WaterMashineSnapperHolder::OnOverlapEnter(Collider2D* c) {
    // If the held object has vanished without a release, the flag alone would still mark the place
    // as taken. It is cleared before the base looks at the newcomer.
    if (m_HoldingObject && !m_SnapObject.Get()) m_HoldingObject = false;
    SnapperHolder::OnOverlapEnter(c);
}

// The last parameter is ignored: the cup takes the same timed slide whether or not a fast move is
// asked for.
void WaterMashineSnapperHolder::MoveToHolder(GameObject* g, Vector3 offset, bool) {
    if (!g) return;
    TweenRotation::Begin(g, kTurnTime, Vector3{});
    Ref<WaterMashineSnapperHolder> self(this);
    Ref<GameObject> cup(g);
    TweenPosition::Begin(g, kMoveTime, HolderTarget(g, offset), g->GetTransform()->GetPosition(), [self, cup] {
        WaterMashineSnapperHolder* h = self.Get();
        // The pour waits for the slide's end, and is dropped if the cup or the holder is gone or
        // the holder is inactive by then.
        if (h && cup.Get() && h->IsActiveAndEnabled()) h->StartCoroutine(h->EnableParticles(cup.Get()));
    }, UITweener::Method::EaseInOut);
    g->GetTransform()->SetParent(GetTransform());
}

void WaterMashineSnapperHolder::StartParticles() { StartCoroutine(EnableParticles(nullptr)); }

// With a cup, pours for up to 101 frames while raising its level; with null, runs only the stream
// and sound for kEmptyPour seconds. Both ways end in EndPour.
Sequence WaterMashineSnapperHolder::EnableParticles(GameObject* cup) {
    if (TweenScale* t = m_Animate ? m_Tween.Get() : nullptr) {
        t->Reset();
        t->SetEnabled(true);
    }
    SoundManager* s = Sounds();
    Ref<GameObject> sound(s ? s->CreateAudioShot(m_FillSound) : nullptr);
    // Listed before the first wait so that OnDisable can find the sound of a pour it interrupts.
    // The entry may be empty when there is no sound manager; EndPour clears such entries too.
    m_PourSounds.push_back(sound);
    ParticleSystem* stream = m_Particle.Get();
    if (stream) stream->GetEmission().SetEnabled(true);
    if (!cup) {
        co_await WaitForSeconds(kEmptyPour);
    } else {
        // The cup pointer is used only up to here, before the loop's waits; afterwards the Ref is
        // tested each frame, as the vessel may be destroyed during the pour.
        Ref<LiquidContainer> vessel(cup->GetComponent<LiquidContainer>());
        if (LiquidContainer* v = vessel.Get(); v && stream) v->SetColor(stream->GetMain().GetStartColor());
        for (int i = 0; i < kFillFrames; ++i) {
            // Checked before each step, so a cup taken after 40 steps gets no 41st.
            if (!IsHolding()) break;  // the cup was taken: the pour ends on this frame
            if (LiquidContainer* v = vessel.Get()) v->SetWaterLevel(0.01f);
            co_await NextFrame{};
        }
    }
    EndPour(sound.Get());
}

void WaterMashineSnapperHolder::EndPour(GameObject* sound) {
    // Removes this pour's entry along with any whose sound object no longer exists.
    std::erase_if(m_PourSounds, [sound](const Ref<GameObject>& g) { return !g.Get() || g.Get() == sound; });
    if (sound) Destroy(sound);
    if (ParticleSystem* p = m_Particle.Get()) p->GetEmission().SetEnabled(false);
}

void WaterMashineSnapperHolder::OnDisable() {
    // Stopped pours never reach their own EndPour, so it is called for them here. The list is
    // moved out first because EndPour erases from m_PourSounds while the loop runs.
    StopAllCoroutines();
    std::vector<Ref<GameObject>> cut = std::move(m_PourSounds);
    m_PourSounds.clear();
    for (const Ref<GameObject>& g : cut) EndPour(g.Get());
    // Switches the stream off even when no pour was listed.
    EndPour(nullptr);
}

void CoffeMashine::Reflect(Reflector<CoffeMashine>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Coffe", &CoffeMashine::m_Coffe);
    r.RequireField("m_Coffe", &CoffeMashine::m_Coffe);
}

void CoffeMashine::ActionDown(Vector3 mousePosition) {
    InteractableObject::ActionDown(mousePosition);
    // This pour is started with no cup, so it raises no level, even if one stands under the spout.
    if (WaterMashineSnapperHolder* h = m_Coffe.Get()) h->StartParticles();
}
