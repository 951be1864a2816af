// The backend's request bodies over any text: every getter, on every key the body holds (and one it does
// not), gives a value or throws HttpError 400; nothing else escapes.
#include "backend/Body.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

template <class F>
void Expect400(F&& get) {
    try {
        get();
    } catch (const backend::HttpError& e) {
        if (e.status != 400) std::abort();  // a bad body is the client's fault, never another status
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    backend::Body body;
    bool parsed = false;
    Expect400([&] {
        body = backend::Body::Parse(text);
        parsed = true;
    });
    if (!parsed) return 0;
    std::vector<std::string> keys{"missing"};
    for (auto it = body.Json().begin(); it != body.Json().end(); ++it) keys.push_back(it.key());
    for (const std::string& key : keys) {
        (void)body.Has(key);
        Expect400([&] { (void)body.Text(key); });
        Expect400([&] { (void)body.OptText(key, "fallback"); });
        Expect400([&] { (void)body.Int(key); });
        Expect400([&] { (void)body.OptInt(key, 7); });
        Expect400([&] { (void)body.Number(key); });
        Expect400([&] { (void)body.OptNumber(key, 7.5); });
        Expect400([&] { (void)body.Id(key); });
        Expect400([&] { (void)body.IntList(key); });
    }
    return 0;
}
