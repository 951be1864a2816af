#pragma once
#include "platform_client/transport/TovanaError.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

class LocaliseText;

// Shows the client's errors one at a time above every other canvas: queued as they are raised, repeats
// dropped, the number still waiting, a "more info" page and a copy to the clipboard. Values under secret
// labels (tokens, passwords, pass keys, codes) are masked before anything is shown, logged or copied.
// "Characters" are code points.
class TovanaErrorView : public engine::MonoBehaviour {
public:
    static constexpr size_t kMaxPartLength = 2000;  // each part of an error on the second page
    static constexpr size_t kScrollFrom = 300;      // first-page messages this long use the scroll box
    static inline const std::string kUnexpectedErrorKey =
        "An unexpected error occured! Please try restarting the game.";

    static inline engine::Ref<TovanaErrorView> Instance;  // the one live copy
    engine::Ref<engine::Canvas> errorCanvas;              // the view's own canvas; never re-ordered
    std::deque<TovanaError> ErrorMessages;                // waiting, first in first out
    std::optional<TovanaError> _currentError;             // on screen
    std::vector<engine::Ref<engine::Canvas>> cachedCanvasList;  // pushed down while the view is open

    static void Reflect(engine::Reflector<TovanaErrorView>& r);

    // Queues the error unless its message (trimmed, lower-cased) equals the one on screen or one waiting.
    void OnTovanaError(const TovanaError& error);
    void ShowErrorMessage(const TovanaError& error);
    void ShowErrorDetails();
    // Restores the other canvases, forgets the error on screen and hides the view.
    void CloseErrorView();
    void CopyToClipboard();
    // A value longer than maxLength code points is cut to them and " (truncated)" added.
    static std::string TruncateString(const std::string& value, size_t maxLength);
    void HandleAllOtherCanvases();
    void NormalizeAllOfTheCanvas();
    // The text with every value under a secret label replaced by "***".
    static std::string MaskSecrets(const std::string& text);

    bool IsShown() const;

    static void ResetStatics() { Instance = engine::Ref<TovanaErrorView>(); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::GameObject> _errorMessageScreen, _infoScreen, _errorDetailScreen, _scrollView;
    engine::Ref<engine::Button> _moreInfoButton;
    engine::Ref<LocaliseText> _errorCountText, _infoMessageText, _scrollText;
    engine::Ref<LocaliseText> _errorMessageText, _errorDetailsText, _errorStackTraceText;
    bool subscribed_ = false;
};
