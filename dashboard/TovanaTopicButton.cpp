/*
 * Drives one topic row that unfolds into its subtopics and folds away again. SetData gives the row
 * its name and number and finds the layout fitter on its container; each tap then starts the Fold
 * coroutine, which fetches and builds the entries when opening and destroys them when closing.
 * AlreadyOpen tells the two directions apart.
 */
#include "dashboard/TovanaTopicButton.h"

#include "dashboard/TovanaTopicLevelButton.h"

#include "accounts/AccountFlow.h"

#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Transform.h"

void TovanaTopicButton::Reflect(engine::Reflector<TovanaTopicButton>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("sequenceNumber", &TovanaTopicButton::sequenceNumber);
    r.Field("topicNameText", &TovanaTopicButton::topicNameText);
    r.Field("topicButton", &TovanaTopicButton::topicButton);
    r.Field("topicButtonObjectContent", &TovanaTopicButton::topicButtonObjectContent);
    r.Field("BgImage", &TovanaTopicButton::BgImage);
    r.Field("subtopicTemplate", &TovanaTopicButton::subtopicTemplate);
    r.Method("OnTap", &TovanaTopicButton::OnTap);
}

void TovanaTopicButton::Awake() {
    if (engine::Button* b = topicButton.Get()) b->GetOnClick().AddListener(this, &TovanaTopicButton::OnTap);
}

// The row must already be under its container, because the parent is read here and kept for Fold.
// With a null row the name and number are still set, but parent and fitter stay as they were.
void TovanaTopicButton::SetData(const std::string& name, int sequence, engine::Transform* rowTransform) {
    topicName = name;
    if (engine::Text* t = topicNameText.Get()) t->SetText(name);
    sequenceNumber = sequence;
    if (!rowTransform) return;
    parent = engine::Ref<engine::Transform>(rowTransform->GetParent());
    engine::Transform* p = parent.Get();
    engine::ContentSizeFitter* fitter = p ? p->GetGameObject()->GetComponent<engine::ContentSizeFitter>() : nullptr;
    if (!fitter) engine::Debug::LogError("Topic row without a content size fitter on its container");
    contentSizeFitter = engine::Ref<engine::ContentSizeFitter>(fitter);
}

void TovanaTopicButton::OnTap() { StartCoroutine(Fold()); }

engine::Sequence TovanaTopicButton::Fold() {
    engine::Transform* content = topicButtonObjectContent.Get();
    auto arrow = [this](float z) {
        if (engine::Button* b = topicButton.Get()) b->GetTransform()->SetLocalEulerAngles({0, 0, z});
    };
    if (!AlreadyOpen) {
        // The flag changes before the wait below, so a second tap during it takes the closing
        // branch instead of building the entries twice.
        AlreadyOpen = true;
        const TextMap<std::string> subtopics = AccountFlow::FromFacade(TextMap<std::string>{}, [&](TovanaDLLManager& f) { return f.GetSubtopics(sequenceNumber); });
        if (content) content->GetGameObject()->SetActive(true);
        // The fitter is off while entries are added and comes back on after a fixed update, which
        // makes it measure the container again with the new content. The closing branch does the
        // same around hiding it.
        if (engine::ContentSizeFitter* f = contentSizeFitter.Get()) f->SetEnabled(false);
        if (engine::Image* bg = BgImage.Get()) bg->SetEnabled(true);
        if (engine::GameObject* original = subtopicTemplate.Get())
            for (const auto& [id, name] : subtopics) {
                engine::GameObject* entry = engine::Instantiate(original, parent.Get());
                entry->SetActive(true);
                if (auto* level = entry->GetComponent<TovanaTopicLevelButton>()) level->SetData(name);
                // Passing false keeps the entry's local position and scale, so it fits its new
                // parent instead of holding its old place in the world. Without a content object
                // it stays under the row's container.
                if (content) entry->GetTransform()->SetParent(content, false);
            }
        co_await engine::WaitForFixedUpdate{};
        if (engine::ContentSizeFitter* f = contentSizeFitter.Get()) f->SetEnabled(true);
        arrow(-90);
    } else {
        if (engine::ContentSizeFitter* f = contentSizeFitter.Get()) f->SetEnabled(false);
        AlreadyOpen = false;
        if (content) content->GetGameObject()->SetActive(false);
        if (engine::Image* bg = BgImage.Get()) bg->SetEnabled(false);
        co_await engine::WaitForFixedUpdate{};
        if (engine::ContentSizeFitter* f = contentSizeFitter.Get()) f->SetEnabled(true);
        arrow(90);
        // Entries are destroyed because the next opening fetches and builds them anew. Counting
        // down keeps the remaining indices valid even if a child leaves the list at once.
        if (content)
            for (int i = content->GetChildCount() - 1; i >= 0; --i) engine::Destroy(content->GetChild(i)->GetGameObject());
    }
}
