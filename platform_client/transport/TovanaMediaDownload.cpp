#include "platform_client/transport/TovanaMediaDownload.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/Files.h"
#include "engine/net/NetService.h"
#include "engine/net/Request.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

using engine::Debug;

namespace {
// Writes `bytes` to `path`, making its folder first; false (with the two warnings) when that fails.
bool WriteDataInFile(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
    try {
        std::filesystem::path p(path);
        if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) throw std::runtime_error("write failed");
        return true;
    } catch (const std::exception& e) {
        std::string shown = path;
        std::replace(shown.begin(), shown.end(), '/', '\\');
        Debug::LogWarning("Failed To Save Data to: " + shown);
        Debug::LogWarning(std::string("Error: ") + e.what());
        error = e.what();
        return false;
    }
}
}  // namespace

std::string TovanaMediaDownload::NewVoiceOverAssetsBundlePath() {
    return engine::Application::GetPersistentDataPath() + "/TovaanaAssetsBundle/VoiceOver";
}

std::optional<std::string> TovanaMediaDownload::SoundPackagePath(const AssetBundleDTO& bundle,
                                                                const std::string& playerSubject) {
    std::string name = bundle.Language + (playerSubject == "preschool" ? bundle.Subject : std::string()) +
                       bundle.EventType + std::to_string(bundle.Version);
    return engine::Files::SafeJoin(NewVoiceOverAssetsBundlePath(), name);
}

engine::Sequence TovanaMediaDownload::Run(std::string url, std::string filename,
                                          FinishedCallback onFinishedDownloadingSound, ErrorCallback onError,
                                          std::optional<AssetBundleDTO> bundle, std::string playerSubject) {
    Debug::Log("DownloadMediaViaUrl " + url);
    auto request = engine::net::Request::Get(url);
    request->SetUseHttpContinue(false);
    request->SetIdleTimeout(kIdleTimeoutSeconds);
    request->Send(engine::net::NetService::CurrentClient());
    co_await engine::net::WaitForRequest(request);

    auto fail = [&](const std::string& text) {
        if (onError) onError(text);
    };
    if (request->GetResult() != engine::net::RequestResult::Success) {
        fail(request->GetError());
        co_return;
    }
    std::string error;
    if (onFinishedDownloadingSound) {
        std::optional<std::string> path;
        if (bundle) path = SoundPackagePath(*bundle, playerSubject);
        if (!path) {
            Debug::LogWarning("Sound package without a usable asset package record");
            fail("Sound package without a usable asset package record");
            co_return;
        }
        // A package that could not be stored is reported, not loaded.
        if (!WriteDataInFile(*path, request->GetData(), error)) {
            fail(error);
            co_return;
        }
        onFinishedDownloadingSound(*path);
        co_return;
    }
    if (!WriteDataInFile(filename, request->GetData(), error)) fail(error);
}
