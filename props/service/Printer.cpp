/*
 * Prints one document per click, in timed steps. AnimatePrinter sends out a moving sheet copied
 * from one template, then CreateDoc copies the real document from another, and FinishPrint makes
 * it touchable and opens the printer for the next click. isPlaying spans all of this and turns
 * further clicks away. m_CreatedDocs holds the printed documents, while m_LastDoc is the newest
 * one nobody has touched yet.
 */
#include "props/service/Printer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/PolygonCollider2D.h"
#include "props/PropSpawns.h"
#include "world/core/App.h"
#include "world/core/GravityManager.h"
#include "world/core/GravityObject.h"
#include "world/tweens/TweenLocalPosition.h"
#include "world/tweens/TweenScale.h"

using namespace engine;

namespace {
constexpr float kSheetSeconds = 2;
constexpr float kDocAfter = 0.5f;
constexpr float kDocReadyAfter = 1;
constexpr float kPushAside = 0.1f;
constexpr float kDocReach = 1;
}  // namespace

void Printer::Reflect(Reflector<Printer>& r) {
    r.Base<InteractableObject>();
    r.Field("m_Sound", &Printer::m_Sound);
    r.Field("m_Text", &Printer::m_Text);
    r.Field("isPlaying", &Printer::isPlaying);
    r.Field("m_Tween1", &Printer::m_Tween1);
    r.Field("m_Tween2", &Printer::m_Tween2);
    r.Field("m_Tween3", &Printer::m_Tween3);
    r.RequireChild("Printer_E_A");
    r.RequireChild("DocSheet");
}

void Printer::OnSceneStart() {
    if (Transform* t = GetTransform()->Find("Printer_E_A")) m_WhiteReference = t->GetGameObject();
    if (Transform* t = GetTransform()->Find("DocSheet")) m_DocReference = t->GetGameObject();
    if (GameObject* white = m_WhiteReference.Get())
        if (TweenLocalPosition* move = white->GetComponent<TweenLocalPosition>()) {
            Ref<GameObject> whiteRef(white);
            // Stops the template's own move and scale once the move has ended. The copies made in
            // AnimatePrinter are given a callback of their own, which destroys them.
            move->onFinished = [whiteRef] {
                GameObject* w = whiteRef.Get();
                if (!w) return;
                if (TweenLocalPosition* m = w->GetComponent<TweenLocalPosition>()) m->SetEnabled(false);
                if (TweenScale* s = w->GetComponent<TweenScale>()) s->SetEnabled(false);
            };
        }
}

void Printer::ActionClick(Vector3) {
    if (isPlaying) return;
    StartCoroutine(AnimatePrinter());
    if (AudioSource* a = GetComponent<AudioSource>()) a->Play();
}

// Counted from the click, the document appears at 0.5 s and the printer is ready at 1.5 s, while
// the sheet moves for 2 s. A new print can thus begin with the previous sheet still on its way,
// which works because each print has its own copy.
Sequence Printer::AnimatePrinter() {
    isPlaying = true;
    if (GameObject* white = m_WhiteReference.Get()) {
        Transform* w = white->GetTransform();
        GameObject* sheet = Instantiate(white, w->GetPosition(), w->GetRotation(), GetTransform());
        if (TweenLocalPosition* move = sheet->GetComponent<TweenLocalPosition>()) {
            move->duration = kSheetSeconds;
            Ref<GameObject> sheetRef(sheet);
            move->onFinished = [sheetRef] {
                if (GameObject* s = sheetRef.Get()) Destroy(s);
            };
        }
        // Activated last, with its duration and callback already set.
        sheet->SetActive(true);
    }
    co_await WaitForSeconds(kDocAfter);
    CreateDoc();
    co_await WaitForSeconds(kDocReadyAfter);
    FinishPrint();
}

// Also called from OnDisable, so a print cut short neither leaves its document untouchable nor the
// printer busy. The list can still be empty then, if the cut came before the first document.
void Printer::FinishPrint() {
    if (!m_CreatedDocs.empty())
        if (GameObject* newest = m_CreatedDocs.back().Get())
            if (PolygonCollider2D* c = newest->GetComponent<PolygonCollider2D>()) c->SetEnabled(true);
    isPlaying = false;
}

void Printer::CreateDoc() {
    for (UITweener* t : {m_Tween1.Get(), m_Tween2.Get(), m_Tween3.Get()})
        if (t) {
            // Rewound first, so each print plays the movement from its start.
            t->Reset();
            t->Play(true);
        }
    // Set only if the previous document was left lying. It is nudged sideways by up to 0.1 either
    // way and released, making room for the new one. The nudge needs the gravity manager and a
    // GravityObject; the release happens without them.
    if (InteractableObject* last = m_LastDoc.Get()) {
        App* app = App::_Instance.Get();
        GravityManager* gm = app ? app->m_Gravity.Get() : nullptr;
        GravityObject* g = last->GetComponent<GravityObject>();
        if (gm && g) gm->TweenHorizontal(g, Random::Range(-kPushAside, kPushAside));
        last->ActionUp(Vector3{});
    }
    GameObject* doc = prop_spawn::CopyAtTemplate(m_DocReference.Get(), GetTransform());
    if (!doc) return;
    prop_spawn::AppendCapped(m_CreatedDocs, doc, kMaxDocs);
    m_LastDoc = doc->GetComponent<InteractableObject>();
    if (InteractableObject* i = m_LastDoc.Get()) {
        Ref<Printer> self(this);
        Ref<GameObject> docRef(doc);
        // The first touch takes the document off the printer's hands, and the handler removes
        // itself.
        i->AddEvent(ActionType::Down, doc, [self, docRef] {
            GameObject* d = docRef.Get();
            InteractableObject* di = d ? d->GetComponent<InteractableObject>() : nullptr;
            if (di) di->RemoveEvent(ActionType::Down, d);
            Printer* p = self.Get();
            // Cleared only if it still means this document. If A was left lying and B has been
            // printed since, touching A must not make the printer forget B.
            if (p && di && p->m_LastDoc.Get() == di) p->m_LastDoc = nullptr;
        }, kDocReach);
    }
}

void Printer::OnDisable() {
    if (isPlaying) FinishPrint();
}
