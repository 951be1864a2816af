/*
 * Joins the channel's listener list on enable and leaves it on disable; with no channel set, both
 * do nothing.
 */
#include "app/web/TovanaUnityJSEventMono.h"

#include "app/web/TovanaUnityJSEventListener.h"

void TovanaUnityJSEventMono::OnEnable() {
    if (TovanaUnityJSEventListener* channel = tovanaUnityJS.Get()) channel->RegisterListener(this);
}

void TovanaUnityJSEventMono::OnDisable() {
    if (TovanaUnityJSEventListener* channel = tovanaUnityJS.Get()) channel->UnregisterListener(this);
}
