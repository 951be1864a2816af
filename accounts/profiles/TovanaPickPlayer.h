#pragma once
#include "app/seams/IPickPlayer.h"

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <functional>

// The panel on which a grown-up chooses which child plays: one profile at a time with wrapping arrows, a
// continue that makes it current, and add buttons that open the profile creator (the grown-ups' one only
// below the configured most profiles). Positions are always kept inside the profile list.
class TovanaPickPlayer : public engine::MonoBehaviour, public IPickPlayer {
public:
    using Action = std::function<void()>;
    static inline engine::Ref<TovanaPickPlayer> Instance;

    engine::Ref<engine::Text> nicknameText;
    int _playerIndex = 0;
    Action OnLoginWithNewPlayer;
    Action OnFinishedDownloadingSubtopics;

    static void Reflect(engine::Reflector<TovanaPickPlayer>& r);

    engine::Sequence ShowPickPlayerPanel(bool cameFromZarorur, Action loginWithNewPlayer,
                                         Action finishedDownloadingSubtopics) override;
    engine::Sequence ShowChoosePlayerPanel(bool cameFromZarorur);
    void IncreasePlayer();
    void DecreasePlayer();
    void SelectPlayer();
    void ClosePanel();
    void NewPlayer();
    void AddPlayer();
    void HidePanel() override;
    void OnFinishedDownloadingSubtopicsPlayer();
    static void LoginWithNewPlayerFromZarorur();

    int playerIndex() const { return _playerIndex; }
    engine::GameObject* pickPlayerPanel();

    static void ResetStatics() { Instance = {}; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void FindParts();
    void ShowPlayer(int index);
    void Step(int by);
    void OpenPanel(bool cameFromZarorur);
    engine::Sequence AddSequence();
    static int CurrentIndex();

    engine::Ref<engine::GameObject> panel_;
    engine::Ref<engine::GameObject> closeButton_;
    engine::Ref<engine::Image> avatarImage_;
    bool partsFound_ = false;
};
