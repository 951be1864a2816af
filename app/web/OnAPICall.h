#pragma once
#include "app/web/ITovanaUnityJS.h"

#include <memory>

// "CallTovanaAPI": submits one preschool solution ("subject", "sub_subject", "character" required); a 401
// refreshes the token and submits the same arguments again.
class OnAPICall : public ITovanaUnityJS, public std::enable_shared_from_this<OnAPICall> {
public:
    void DoBridgeAction(const std::map<std::string, std::string>& keyValues) override;

private:
    void Submit();
    std::map<std::string, std::string> args_;
};
