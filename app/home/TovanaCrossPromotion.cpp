/*
 * Fetches cross-promotion games and settings, lists the games in a panel, and shows a separate
 * advert at limited intervals. Start subscribes to the client's events and launches both requests;
 * the answers fill the list and the advert's picture address and text. An advert template arrives
 * through one of two static entry points, is copied hidden under the main menu, and is then put
 * through the display rules. Those rules keep their counters in PlayerPrefs, so they carry over
 * between runs. Links opened from here pass through the parental gate.
 */
#include "app/home/TovanaCrossPromotion.h"

#include "app/home/TovanaCrossPromotionElement.h"
#include "app/seams/IParentalGate.h"
#include "services/downloads/TovanaDownloadHandler.h"
#include "app/startup/TovanaSetupController.h"

#include "world/core/TovanaUI.h"

#include "platform_client/account/SdkGameManager.h"

#include "engine/core/AssetBundle.h"
#include "engine/core/Debug.h"
#include "engine/core/Instantiate.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/device/Device.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <charconv>
#include <ctime>

using engine::Debug;
using engine::PlayerPrefs;

namespace {

// The texture must not be null, since its name and size are read here. Those reads come before the
// move, which leaves the parameter empty.
std::shared_ptr<engine::Sprite> SpriteOf(std::shared_ptr<engine::Texture2D> texture, engine::Vector2 pivot) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->name = texture->name;
    sprite->size = {float(texture->width), float(texture->height)};
    sprite->pivot = pivot;
    sprite->texture = std::move(texture);
    return sprite;
}

// Gives an empty name while the setup controller or its settings are absent; callers use the
// result without checking it.
std::string GameName() {
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    auto settings = setup ? setup->GetTovanaSettings() : nullptr;
    return settings ? settings->TovanaGameName : std::string();
}

void OpenBehindGate(const std::string& url) {
    IParentalGate* gate = IParentalGate::Current();
    // Without a gate the link is not opened at all, rather than opened ungated. The address is
    // captured by value because the gate may answer after this function has returned.
    if (!gate) return;
    gate->ShowParentalControl([url] { engine::device::UrlOpener::OpenURL(url); }, [] {}, true);
}

}  // namespace

void TovanaCrossPromotion::Reflect(engine::Reflector<TovanaCrossPromotion>& r) {
    r.Base<engine::MonoBehaviour>();
    r.Field("CrossPromotionPrefab", &TovanaCrossPromotion::CrossPromotionPrefab);
    r.Field("downloadText", &TovanaCrossPromotion::downloadText);
    r.Field("downloadButtonText", &TovanaCrossPromotion::downloadButtonText);
    r.Field("closeButton", &TovanaCrossPromotion::closeButton);
    r.Field("downloadButton", &TovanaCrossPromotion::downloadButton);
    r.Field("crossPromoImage", &TovanaCrossPromotion::crossPromoImage);
    r.Method("OpenCrossPromoPanel", &TovanaCrossPromotion::OpenCrossPromoPanel);
    r.Method("CloseCrossPromoPanel", &TovanaCrossPromotion::CloseCrossPromoPanel);
    r.Method("CloseCrossPromoAdvertisement", &TovanaCrossPromotion::CloseCrossPromoAdvertisement);
}

void TovanaCrossPromotion::Awake() {
    if (Instance && Instance.Get() != this) {
        Debug::LogWarning("TovanaCrossPromotion already exists!");
        // Only the duplicate component is destroyed, and its game object stays. Returning here
        // keeps the first copy as both Instance and the current ICrossPromotion.
        engine::Destroy(this);
        return;
    }
    Instance = engine::Ref<TovanaCrossPromotion>(this);
    ICrossPromotion::SetCurrent(this);
}

// Undoes the two subscriptions made in Start, so that the client does not go on calling a
// destroyed component. An event added there needs its removal here.
void TovanaCrossPromotion::OnDestroy() {
    if (CrossPromotionInterface* client = CrossPromotionInterface::GetInstance()) {
        client->CrossPromotionGamesRecievedEvent.Remove(this, &TovanaCrossPromotion::CrossPromotionGamesRecieved);
        client->CrossPromotionSettingsReceivedEvent.Remove(this, &TovanaCrossPromotion::CrossPromotionSettingsReceived);
    }
}

void TovanaCrossPromotion::Start() {
    if (engine::Transform* panel = GetTransform()->Find("CrossPromoPanel")) {
        _crossPromotionPanel = engine::Ref<engine::GameObject>(panel->GetGameObject());
        // The list's content is the first grandchild of "Scroll View". Child counts are checked
        // before each GetChild, and if the hierarchy differs the content stays unset and
        // CrossPromotionGamesRecieved builds no entries.
        if (engine::Transform* scroll = panel->Find("Scroll View"))
            if (scroll->GetChildCount() > 0 && scroll->GetChild(0)->GetChildCount() > 0)
                _crossPromotionContent = engine::Ref<engine::GameObject>(scroll->GetChild(0)->GetChild(0)->GetGameObject());
    }
    CrossPromotionInterface::CreateInstance(this);
    CrossPromotionInterface* client = CrossPromotionInterface::GetInstance();
    if (!client) return;
    // Handlers are attached before the requests start, so an answer cannot arrive with nobody
    // listening.
    client->CrossPromotionGamesRecievedEvent.Add(this, &TovanaCrossPromotion::CrossPromotionGamesRecieved);
    client->CrossPromotionSettingsReceivedEvent.Add(this, &TovanaCrossPromotion::CrossPromotionSettingsReceived);
    StartCoroutine(client->GetCrossPromotionGames(GameName()));
    // The advert's rules read what the settings store, and its picture and text come with them.
    SdkGameManager* account = SdkGameManager::Instance.Get();
    StartCoroutine(client->GetCrossPromotionSettings(GameName(), "android",
                                                     account ? std::to_string(account->UserID()) : std::string(),
                                                     "en", "", 0));
}

// Counts 100-nanosecond ticks from the start of year 1, in local time. The factor 10000000 is
// ticks per second and the added constant is the tick count at the Unix epoch. Adding tm_gmtoff
// makes the day change at local midnight: at UTC+1 it adds 3600 s, so 23:30 UTC already belongs to
// the next day.
int64_t TovanaCrossPromotion::LocalTicksNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int64_t localSeconds = int64_t(now) + int64_t(local.tm_gmtoff);
    return localSeconds * 10000000LL + 621355968000000000LL;
}

void TovanaCrossPromotion::SetCurrentDaySessions() {
    const std::string stored = PlayerPrefs::GetString("crossPromotionCurrentDate");
    int64_t ticks = 0;
    auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), ticks);
    const int64_t now = LocalTicksNow();
    // A missing date, or one that is not a number to its last character, is replaced by the
    // present time. The shown count is left alone in that case, as no day change can be proved.
    if (stored.empty() || ec != std::errc() || end != stored.data() + stored.size()) {
        PlayerPrefs::SetString("crossPromotionCurrentDate", std::to_string(now));
        return;
    }
    // Only a later day resets the count. A clock set back to an earlier day keeps both the count
    // and the stored date, so it does not grant further adverts.
    if (DayOf(now) > DayOf(ticks)) {
        PlayerPrefs::SetInt("crossPromotionShown", 0);
        PlayerPrefs::SetString("crossPromotionCurrentDate", std::to_string(now));
    }
}

// Decides whether this call shows the advert or just counts a session. The day check runs first
// because it may reset crossPromotionShown, which the limit test then reads. Calls stopped by the
// active flag or the limit return before the session counter, so they do not advance it.
void TovanaCrossPromotion::ShowCrossPromotionPanel() {
    SetCurrentDaySessions();
    const int active = PlayerPrefs::GetInt("crossPromotionActive");
    Debug::Log("crossPromotionActive " + std::to_string(active));
    if (active != 1) return;
    if (PlayerPrefs::GetInt("crossPromotionShown") >= PlayerPrefs::GetInt("crossPromotionDisplayLimit")) return;
    const int s = PlayerPrefs::GetInt("sessionsWithoutCrossPromotion");
    const int i = PlayerPrefs::GetInt("crossPromotionSessionInterval");
    // With an interval of 3 and a stored count of 1, three calls raise it to 2, 3 and 4, and the
    // fourth finds 4 > 3, shows the advert and sets it back to 1.
    if (s > i) {
        PlayerPrefs::SetInt("sessionsWithoutCrossPromotion", 1);
        // The showing is counted when the sequence starts, before the picture has been fetched.
        PlayerPrefs::SetInt("crossPromotionShown", PlayerPrefs::GetInt("crossPromotionShown") + 1);
        StartCoroutine(ShowCrossPromotionTitle());
        return;
    }
    // An absent key counts as 1, so the first counted session stores 2.
    const int current = PlayerPrefs::HasKey("sessionsWithoutCrossPromotion") ? s : 1;
    PlayerPrefs::SetInt("sessionsWithoutCrossPromotion", current + 1);
}

engine::Sequence TovanaCrossPromotion::ShowCrossPromotionTitle() {
    Debug::Log("IMAGE URL IS " + _imageURL);
    // An address of one character or none skips the download, and the picture already held, if
    // there is one, is used.
    if (_imageURL.size() > 1) {
        struct Answer {
            bool done = false;
            std::shared_ptr<engine::Texture2D> texture;
        };
        // The callback and this coroutine share ownership of the answer, so the callback still has
        // valid storage if the coroutine ends first. The texture is stored before done is set,
        // because done is what releases the wait below.
        auto answer = std::make_shared<Answer>();
        if (TovanaDownloadHandler* loader = TovanaDownloadHandler::instance.Get())
            loader->LoadImage(_imageURL, 0, [answer](std::shared_ptr<engine::Texture2D> t) {
                answer->texture = std::move(t);
                answer->done = true;
            });
        else
            answer->done = true;  // nothing to download with: no picture
        engine::WaitUntil downloaded{[answer] { return answer->done; }};
        co_await downloaded;
        _crossPromotionImage = answer->texture;
    }
    DisplayCrossPromotionGame();
}

void TovanaCrossPromotion::TestCrossPromotion() { StartCoroutine(ShowCrossPromotionTitle()); }

void TovanaCrossPromotion::DisplayCrossPromotionGame() {
    engine::GameObject* advert = _crossPromotionAdvertisement.Get();
    // Both the copied advert and its picture are required. Leaving here happens before the UI
    // state is recorded or changed, so a failed download leaves the screen as it was.
    if (!advert || !_crossPromotionImage) {
        Debug::Log("PREFAB NOT FOUND! ABORTING !");
        return;
    }
    TovanaUI* ui = TovanaUI::Instance.Get();
    // Remembered before the Toggle below, so that closing the advert can put the UI back as it was
    // found; read after it, the earlier state would be lost.
    _initialUIState = ui ? ui->IsEnabled() : false;
    advert->SetActive(true);
    if (ui) ui->Toggle(true);
    if (engine::Button* download = downloadButton.Get())
        download->GetOnClick().AddListener(this, &TovanaCrossPromotion::OpenCrossPromotionURL);
    if (engine::Text* label = downloadButtonText.Get()) label->SetText(LocaliseDownloadText());
    if (engine::Text* text = downloadText.Get()) text->SetText(_displayText);
    if (engine::Button* close = closeButton.Get())
        close->GetOnClick().AddListener(this, &TovanaCrossPromotion::CloseCrossPromoAdvertisement);
    if (engine::Image* picture = crossPromoImage.Get(); picture && closeButton)
        picture->SetSprite(SpriteOf(_crossPromotionImage, {0.5f, 0.5f}));
}

// The button label comes from the device language, unlike the advert's text, which comes from the
// settings answer. Languages other than the three tested get the English word.
std::string TovanaCrossPromotion::LocaliseDownloadText() {
    const std::string language = engine::device::Device::GetSystemLanguage();
    if (language == "Danish") return "Hent";
    if (language == "Swedish") return "Ladda Ner";
    if (language == "Norwegian") return "Nedlasting";
    return "Download";
}

// The link is read from PlayerPrefs at the moment of the click, so a value stored after the advert
// opened is the one used.
void TovanaCrossPromotion::OpenCrossPromotionURL() { OpenBehindGate(PlayerPrefs::GetString("crossPromotionLink")); }

// Hides the advert and keeps the copy, then restores the UI state that DisplayCrossPromotionGame
// recorded.
void TovanaCrossPromotion::CloseCrossPromoAdvertisement() {
    if (engine::GameObject* advert = _crossPromotionAdvertisement.Get()) advert->SetActive(false);
    Debug::Log(std::string("Setting UI to ") + (_initialUIState ? "True" : "False"));
    if (TovanaUI* ui = TovanaUI::Instance.Get()) ui->Toggle(_initialUIState);
}

// Without a setup controller the landscape name is searched. The result may be null, which
// CopyAdvert accepts.
engine::GameObject* TovanaCrossPromotion::MainMenu() {
    TovanaSetupController* setup = TovanaSetupController::Instance.Get();
    const bool portrait = setup && setup->IsPortraitMode;
    return engine::GameObject::Find(portrait ? "MainMenuPanels(Clone)" : "MainMenuPanelsLandscape(Clone)");
}

void TovanaCrossPromotion::DownloadedCrosspromotionAssetbundle(const engine::AssetBundleRequest& request) {
    TovanaCrossPromotion* self = Instance.Get();
    if (!self) return;
    // The downloaded advert carries its own buttons: the scene's would leave it without a working close.
    if (!request.GetObjects().empty()) CopyAdvert(request.GetObjects().front().Get());
    // Runs even when the bundle request brought no objects, so the session is still counted and an
    // advert copied earlier can still be shown.
    self->ShowCrossPromotionPanel();
}

void TovanaCrossPromotion::GenerateCrossPromotion(engine::GameObject* crossPromotionObj) {
    TovanaCrossPromotion* self = Instance.Get();
    // Unlike the bundle path, a null template ends the call here, before the display rules run, so
    // no session is counted.
    if (!self || !crossPromotionObj) return;
    CopyAdvert(crossPromotionObj);
    if (engine::GameObject* copy = self->_crossPromotionAdvertisement.Get()) Debug::Log(copy->GetName());
    self->ShowCrossPromotionPanel();
}

// Makes the hidden advert copy and points the button, text and image fields at its own children.
// The children are found by name, so the template must keep "Panel" and the names below it; a
// child that is not found leaves its field with the previous reference. Without a menu the copy
// gets no parent.
void TovanaCrossPromotion::CopyAdvert(engine::GameObject* templ) {
    TovanaCrossPromotion* self = Instance.Get();
    if (!self || !templ) return;
    engine::GameObject* menu = MainMenu();
    engine::GameObject* copy = engine::Instantiate(templ, menu ? menu->GetTransform() : nullptr);
    self->_crossPromotionAdvertisement = engine::Ref<engine::GameObject>(copy);
    // Stays hidden until DisplayCrossPromotionGame activates it, as the display rules may decide
    // against showing it.
    copy->SetActive(false);
    if (engine::Transform* panel = copy->GetTransform()->Find("Panel")) {
        if (engine::Transform* t = panel->Find("CrossPromoImage"))
            self->crossPromoImage = engine::Ref<engine::Image>(t->GetGameObject()->GetComponent<engine::Image>());
        if (engine::Transform* t = panel->Find("CloseButton"))
            self->closeButton = engine::Ref<engine::Button>(t->GetGameObject()->GetComponent<engine::Button>());
        if (engine::Transform* t = panel->Find("DownloadButton")) {
            self->downloadButton = engine::Ref<engine::Button>(t->GetGameObject()->GetComponent<engine::Button>());
            if (engine::Transform* label = t->Find("Text"))
                self->downloadButtonText = engine::Ref<engine::Text>(label->GetGameObject()->GetComponent<engine::Text>());
        }
        if (engine::Transform* t = panel->Find("DownloadText"))
            self->downloadText = engine::Ref<engine::Text>(t->GetGameObject()->GetComponent<engine::Text>());
    }
}

void TovanaCrossPromotion::CrossPromotionSettingsReceived(const Hashtable& table) {
    // A missing key and a value that is not a string both give empty text. An empty "imageLink"
    // then makes ShowCrossPromotionTitle skip its download.
    auto text = [&table](const char* key) {
        auto it = table.find(key);
        return it == table.end() || !it->is_string() ? std::string() : it->get<std::string>();
    };
    _imageURL = text("imageLink");
    _displayText = text("text");
}

// Adds one entry per game to the list's content. Existing entries are not removed, so a second
// answer appends to them.
void TovanaCrossPromotion::CrossPromotionGamesRecieved(const std::vector<CrossPromotionGame>& games) {
    engine::GameObject* templ = CrossPromotionPrefab.Get();
    engine::GameObject* content = _crossPromotionContent.Get();
    if (!templ || !content) return;
    for (const CrossPromotionGame& game : games) {
        engine::GameObject* copy = engine::Instantiate(templ, content->GetTransform());
        copy->SetActive(true);
        TovanaCrossPromotionElement* element = copy->GetComponent<TovanaCrossPromotionElement>();
        if (element) {
            element->Id = game.Id;
            element->Link = game.Link;
        }
        if (engine::Text* label = copy->GetComponentInChildren<engine::Text>(true)) label->SetText(game.Name);
        if (engine::Button* button = copy->GetComponent<engine::Button>()) {
            // The click may come long after this loop, so the listener holds Refs and looks both
            // objects up again. An entry without the element component passes null, which
            // CrossPromotionElementClicked ignores.
            engine::Ref<TovanaCrossPromotion> self(this);
            engine::Ref<TovanaCrossPromotionElement> ref(element);
            button->GetOnClick().AddListener([self, ref] {
                if (TovanaCrossPromotion* c = self.Get()) c->CrossPromotionElementClicked(ref.Get());
            });
        }
        auto blank = std::make_shared<engine::Texture2D>();
        blank->name = "CrossPromotionIcon_" + game.Id;
        blank->width = blank->height = 180;
        // Four zero bytes per pixel, 129600 in all, make a fully transparent picture. The entry's
        // sprite and the icon request below share this one texture, so the entry has a valid
        // sprite while the icon is still loading.
        blank->rgba.assign(180 * 180 * 4, 0);
        if (engine::Image* image = copy->GetComponent<engine::Image>()) image->SetSprite(SpriteOf(blank, {0, 0}));
        // A failed icon leaves the entry its blank picture.
        if (CrossPromotionInterface* client = CrossPromotionInterface::GetInstance())
            StartCoroutine(client->GetCrossPromotionGameImage(game.IconLink, blank));
    }
}

// The argument is ignored: either value opens the panel.
void TovanaCrossPromotion::OpenCrossPromoPanel(bool) {
    if (engine::GameObject* panel = _crossPromotionPanel.Get()) panel->SetActive(true);
}

void TovanaCrossPromotion::CloseCrossPromoPanel() {
    if (engine::GameObject* panel = _crossPromotionPanel.Get()) panel->SetActive(false);
}

void TovanaCrossPromotion::CrossPromotionElementClicked(TovanaCrossPromotionElement* element) {
    // Null means that the entry had no element component or that it has since gone; nothing is
    // opened then.
    if (!element) return;
    // The game name goes on the link it was given each time; the stored link stays as it is.
    OpenBehindGate(element->Link + GameName());
}
