#include "platform_client/account/TovanaPermissionCallback.h"

#include "engine/core/Debug.h"

TovanaPermissionCallback::TovanaPermissionCallback(Callback onGrantedCallback, Callback onDeniedCallback,
                                                   Callback onDeniedAndDontAskAgainCallback) {
    if (onGrantedCallback) OnPermissionGrantedAction.Add(std::move(onGrantedCallback));
    if (onDeniedCallback) OnPermissionDeniedAction.Add(std::move(onDeniedCallback));
    if (onDeniedAndDontAskAgainCallback) OnPermissionDeniedAndDontAskAgainAction.Add(std::move(onDeniedAndDontAskAgainCallback));
}

void TovanaPermissionCallback::OnPermissionGranted(const std::string& permissionName) {
    engine::Debug::Log("Permission " + permissionName + " GRANTED");
    OnPermissionGrantedAction.Raise(permissionName);
}

void TovanaPermissionCallback::OnPermissionDenied(const std::string& permissionName) {
    engine::Debug::Log("Permission " + permissionName + " DENIED!");
    OnPermissionDeniedAction.Raise(permissionName);
}

void TovanaPermissionCallback::OnPermissionDeniedAndDontAskAgain(const std::string& permissionName) {
    engine::Debug::Log("Permission " + permissionName + " DENIED and 'Dont ask again' was selected!");
    if (OnPermissionDeniedAndDontAskAgainAction.Count() > 0) OnPermissionDeniedAndDontAskAgainAction.Raise(permissionName);
    else OnPermissionDeniedAction.Raise(permissionName);
}
