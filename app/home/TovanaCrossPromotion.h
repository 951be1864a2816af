#pragma once
#include "app/seams/ICrossPromotion.h"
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
class Button;
class Image;
class Text;
}  // namespace engine
class TovanaCrossPromotionElement;

// Cross promotion of the maker's other apps: an advert (picture, text, a download button behind the
// grown-ups' gate, a close button) shown by the display rules of the preference store (switched on, at most
// a daily limit, after a number of hand-overs without it), and a games panel of promoted apps. A tapped entry
// opens its link with the game name appended to the link it was given, the same on every tap.
class TovanaCrossPromotion : public engine::MonoBehaviour, public ICrossPromotion {
public:
    // A promoted app of the games list.
    struct CrossPromotionGame {
        std::string IconLink, Link, Name, Id;
    };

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
    static void DownloadedCrosspromotionAssetbundle(engine::GameObject* advertTemplate);
    static void GenerateCrossPromotion(engine::GameObject* crossPromotionObj);
    void CrossPromotionSettingsReceived(const std::map<std::string, std::string>& table);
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

private:
    static engine::GameObject* MainMenu();
};
