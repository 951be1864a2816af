/*
 * Runs the dispenser through one cycle per ticket. A click closes it with m_Playing, raises the
 * number, writes the digits and pushes out a copy of the ticket template. The first touch on that
 * copy calls TicketTaken, which frees it and schedules ToPlay, and ToPlay opens the dispenser
 * again. The digits have to be written before the copy is made, since the ticket carries the
 * number they show at that moment.
 */
#include "props/service/NrDispenser.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "props/PropText.h"
#include "world/core/App.h"
#include "world/tweens/TweenLocalPosition.h"

using namespace engine;

namespace {
constexpr float kTicketReach = 1;

// A missing object or a digit without a sprite leaves the old picture in place.
void SetSprite(GameObject* g, const std::vector<std::shared_ptr<Sprite>>& sprites, int digit) {
    SpriteRenderer* r = g ? g->GetComponent<SpriteRenderer>() : nullptr;
    if (r && digit >= 0 && size_t(digit) < sprites.size()) r->sprite = sprites[size_t(digit)];
}

void Show(GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

void NrDispenser::Reflect(Reflector<NrDispenser>& r) {
    r.Base<InteractableObject>();
    r.Field("m_nr", &NrDispenser::m_nr);
    r.Field("m_Single", &NrDispenser::m_Single);
    r.Field("m_Dual1", &NrDispenser::m_Dual1);
    r.Field("m_Dual2", &NrDispenser::m_Dual2);
    r.Field("m_NrSprites", &NrDispenser::m_NrSprites);
    r.Field("m_Playing", &NrDispenser::m_Playing);
    // TicketTaken passes this name to Invoke as a string, so the two must stay the same.
    r.Method("ToPlay", &NrDispenser::ToPlay);
    r.RequireChild("NrDispencer_Play");
    r.RequireChild("Text");
    r.RequireChild("NrTicket");
    r.RequireField("m_Single", &NrDispenser::m_Single);
    r.RequireField("m_Dual1", &NrDispenser::m_Dual1);
    r.RequireField("m_Dual2", &NrDispenser::m_Dual2);
    r.RequireField("m_NrSprites", &NrDispenser::m_NrSprites, 10);
}

void NrDispenser::OnSceneStart() {
    InteractableObject::OnSceneStart();
    if (Transform* t = GetTransform()->Find("NrDispencer_Play"))
        m_Play = t->GetGameObject()->GetComponent<SpriteRenderer>();
    if (Transform* t = GetTransform()->Find("Text")) m_Text = t->GetGameObject()->GetComponent<TextMesh>();
    if (Transform* t = GetTransform()->Find("NrTicket")) m_TicketReference = t->GetGameObject();
}

void NrDispenser::ActionClick(Vector3) {
    if (m_Playing) return;
    m_Playing = true;
    if (AudioSource* a = GetComponent<AudioSource>()) a->Play();
    if (SpriteRenderer* s = m_Play.Get()) s->SetEnabled(false);
    ChangeNumber();
    ShowDigits();
    if (InteractableObject* hanging = m_LastTicket.Get()) hanging->ActionUp(Vector3{});
    PushTicket();
}

void NrDispenser::ChangeNumber() {
    // Starting from 0, the first ticket is 1; after 98 comes 99, and after 99 comes 1 again.
    m_nr = m_nr >= kLastNumber ? 1 : m_nr + 1;
    if (TextMesh* t = m_Text.Get()) t->SetText(prop_text::QueueNumber(m_nr));
}

// Numbers up to 9 use the single digit, larger ones the pair. The pair is switched through the
// parent of m_Dual1, so both of its digits appear and vanish together. For 42 the single digit is
// hidden and the pair shows 4 and 2; for 7 only the single digit shows.
void NrDispenser::ShowDigits() {
    GameObject* dual1 = m_Dual1.Get();
    Transform* pairT = dual1 ? dual1->GetTransform()->GetParent() : nullptr;
    GameObject* pair = pairT ? pairT->GetGameObject() : nullptr;
    bool two = m_nr > 9;
    Show(m_Single.Get(), !two);
    Show(pair, two);
    if (two) {
        SetSprite(dual1, m_NrSprites, m_nr / 10);
        SetSprite(m_Dual2.Get(), m_NrSprites, m_nr % 10);
    } else {
        SetSprite(m_Single.Get(), m_NrSprites, m_nr);
    }
}

void NrDispenser::PushTicket() {
    GameObject* hidden = m_TicketReference.Get();
    if (!hidden) return;
    Transform* self = GetTransform();
    Transform* h = hidden->GetTransform();
    // The copy stays inactive (as its template) until it is set up; activating it plays its slide.
    GameObject* ticket = Instantiate(hidden, h->GetPosition(), h->GetRotation(), self);
    m_LastTicket = ticket->GetComponent<InteractableObject>();
    App* app = App::_Instance.Get();
    // Without a current floor the ticket stays a child of the dispenser, and its slide is right as
    // authored.
    if (GameObject* floor = app ? app->GetCurrentFloorObject() : nullptr) {
        Transform* root = floor->GetTransform();
        // The slide is authored beside the template; the ticket slides under the floor's root.
        if (TweenLocalPosition* slide = ticket->GetComponent<TweenLocalPosition>()) {
            // Goes from the dispenser's space to world space and on to the root's. With the
            // dispenser at (10, 2) and the root at (4, 0), neither turned nor scaled, a start of
            // (0, 1) is (10, 3) in the world and (6, 3) under the root. This has to be done before
            // the ticket is activated, as that starts the slide.
            slide->from = root->InverseTransformPoint(self->TransformPoint(slide->from));
            slide->to = root->InverseTransformPoint(self->TransformPoint(slide->to));
        }
        ticket->GetTransform()->SetParent(root, true);
    }
    if (InteractableObject* i = m_LastTicket.Get()) {
        Ref<NrDispenser> me(this);
        Ref<GameObject> ticketRef(ticket);
        // Ticket and dispenser can go away separately, so the handler holds Refs to both and acts
        // only while both exist.
        i->AddEvent(ActionType::Down, ticket, [me, ticketRef] {
            if (NrDispenser* d = me.Get(); d && ticketRef.Get()) d->TicketTaken(ticketRef.Get());
        }, kTicketReach);
    }
    ticket->SetActive(true);
}

// Removing the handler makes this happen once per ticket; a later touch would otherwise schedule
// ToPlay again in the middle of another cycle.
void NrDispenser::TicketTaken(GameObject* ticket) {
    Invoke("ToPlay", kReadyAfterTaken);
    if (InteractableObject* i = ticket->GetComponent<InteractableObject>()) i->RemoveEvent(ActionType::Down, ticket);
    if (TweenLocalPosition* slide = ticket->GetComponent<TweenLocalPosition>()) {
        // Disabled as well as destroyed, so the slide stops pulling at the ticket at once and does
        // not wait for the removal.
        slide->SetEnabled(false);
        Destroy(slide);
    }
    m_LastTicket = nullptr;
}

void NrDispenser::ToPlay() {
    if (TextMesh* t = m_Text.Get()) t->SetText("");
    if (SpriteRenderer* s = m_Play.Get()) s->SetEnabled(true);
    m_Playing = false;
}
