#pragma once
#include "app/seams/ICrossPromotion.h"

#include "platform_client/requests/CrossPromotionInterface.h"

#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AssetBundleRequest;
class Button;
class Image;
class Text;
}  // namespace engine
class TovanaCrossPromotionElement;

// Cross promotion of the maker's other apps: an advert (picture, text, a download button behind the
// grown-ups' gate, a close button) shown by the display rules of the preference store (switched on, at most
// a daily limit, after a number of hand-overs without it), and a games panel of promoted apps. A tapped entry
// opens its link with the game name appended to the link it was given, the same on every tap. On its first
// frame it asks the client for the games and the settings and takes both when they arrive.
class TovanaCrossPromotion : public engine::MonoBehaviour, public ICrossPromotion {
public:
    using CrossPromotionGame = CrossPromotionInterface::CrossPromotionGame;

    static inline engine::Ref<TovanaCrossPromotion> Instance;
    engine::Ref<engine::GameObject> CrossPromotionPrefab;
    engine::Ref<engine::Text> downloadText;
    engine::Ref<engine::Text> downloadButtonText;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> downloadButton;
    engine::Ref<engine::Image> crossPromoImage;
    engine::Ref<engine::GameObject> _crossPromotionPanel;
    engine::Ref<engine::GameObject> _crossPromotionContent;
    std::string _displayText;
    std::string _imageURL;
    bool _initialUIState = false;
    engine::Ref<engine::GameObject> _crossPromotionAdvertisement;
    std::shared_ptr<engine::Texture2D> _crossPromotionImage;

    static void Reflect(engine::Reflector<TovanaCrossPromotion>& r);

    void ShowCrossPromotionPanel();
    void SetCurrentDaySessions();
    engine::Sequence ShowCrossPromotionTitle();
    void TestCrossPromotion() override;
    void DisplayCrossPromotionGame();
    void CloseCrossPromoAdvertisement();
    void OpenCrossPromotionURL();
    // "Hent", "Ladda Ner", "Nedlasting" for Danish, Swedish, Norwegian; "Download" otherwise.
    static std::string LocaliseDownloadText();
    // Copies the advert template the load holds under the main menu, hidden, with its parts (picture, buttons,
    // texts) taken from the copy where it has them, then applies the display rules.
    static void DownloadedCrosspromotionAssetbundle(const engine::AssetBundleRequest& request);
    static void GenerateCrossPromotion(engine::GameObject* crossPromotionObj);
    void CrossPromotionSettingsReceived(const Hashtable& table);
    void CrossPromotionGamesRecieved(const std::vector<CrossPromotionGame>& games);
    void OpenCrossPromoPanel(bool unused);
    void CloseCrossPromoPanel();
    void CrossPromotionElementClicked(TovanaCrossPromotionElement* element);
    void LocalisePanel() {}

    // Local date and time as .NET-style ticks (100 ns since 0001-01-01).
    static int64_t LocalTicksNow();
    // The ticks of the local midnight starting the day of `ticks`.
    static int64_t DayOf(int64_t ticks) { return ticks - ticks % 864000000000LL; }

    static void ResetStatics() { Instance = engine::Ref<TovanaCrossPromotion>(); }

protected:
    void Awake() override;
    void Start() override;

    void OnDestroy() override;

private:
    static engine::GameObject* MainMenu();
    // Copies `templ` under the main menu, hidden, as the advert; its parts replace the scene's where it has them.
    static void CopyAdvert(engine::GameObject* templ);
};
