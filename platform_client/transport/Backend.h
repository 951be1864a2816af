#pragma once
#include <string>

// The older action road's statics, written by the client set-up.
class Backend {
public:
    static inline std::string TovanaBackendAddress;
    static inline std::string TovanaGameName;
    static inline std::string TovanaAccount;
    static inline std::string TovanaPassword;  // the settings record's account password: never logged

    static void ResetStatics() {
        TovanaBackendAddress.clear();
        TovanaGameName.clear();
        TovanaAccount.clear();
        TovanaPassword.clear();
    }
};
