#pragma once
#include "platform_client/transport/JsonRecord.h"

#include "engine/core/Assets.h"
#include "engine/core/Color.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The per-game configuration of the learning platform, shipped as the resource "Tovana/TovanaSettings".
// The account password lives only in that resource, never in code or a log line.
class TovanaSettings {
public:
    enum class InterfaceType {
        None = 0, Button = 1, RedButton = 2, GreenButton = 3, ToggleButton = 4, ButtonShadow = 5, Background = 6,
        InputField = 7, LightText = 8, DarkText = 9, Arrow = 10, ArrowShadow = 11, Currency = 12
    };
    enum class QuestionEntityState { Character = 0, Powerup = 1, Obstacle = 2, Pathway = 3, Location = 4, Misc = 5 };
    enum class SubQuestionEntityState { Standard = 0, Height = 1 };
    enum class AvatarPose { Normal = 0 };

    // A named image entry (avatars, visual hints).
    struct QuestionEntity {
        std::string Name;
        std::string ImagePath;
        int gender = 0;  // avatars: 1 a boy, 0 a girl
        std::shared_ptr<engine::Sprite> Image;  // loaded by screens from ImagePath on first use; not in the file
        QuestionEntity() = default;
        QuestionEntity(std::string name, std::string imagePath) : Name(std::move(name)), ImagePath(std::move(imagePath)) {}
        TOVANA_RECORD(QuestionEntity, Name, ImagePath, gender)
    };

    // A themed interface element; nothing reads it yet.
    struct CustomInterfaceEntity {
        std::string Name;
        InterfaceType CustomInterfaceType = InterfaceType::None;
        std::string CustomImagePath;
        std::shared_ptr<engine::Sprite> CustomImage;
        engine::Color CustomImageTint{1, 1, 1, 1};
        std::string CustomFontPath;
        engine::Color CustomFontTint{1, 1, 1, 1};
        bool UsesImage = false;
        bool UsesFont = false;
        CustomInterfaceEntity() = default;
        // Uses an image or a font when its path is given (an empty text counts as given).
        CustomInterfaceEntity(std::string name, InterfaceType interfaceType, std::optional<std::string> imagePath,
                              engine::Color imageTint, std::optional<std::string> fontPath, engine::Color fontTint);
    };

    // A sentence in the four languages of the game.
    struct CustomSentence {
        std::string EnglishSentence, DanishSentence, NorwegianSentence, SwedishSentence;
        CustomSentence() = default;
        CustomSentence(std::string englishSentence, std::string danishSentence, std::string norwegianSentence,
                       std::string swedishSentence);
        // The sentence of `language` ("Danish", "Norwegian", "Swedish", English for any other), with every
        // backslash-n pair turned into a line break.
        std::string GetLocalisedSentence(std::string_view language) const;
        TOVANA_RECORD(CustomSentence, EnglishSentence, DanishSentence, NorwegianSentence, SwedishSentence)
    };

    static inline const std::string VERSION = "6.0";  // the client version
    bool TestServerEnabled = false;
    bool LocalHost = false;
    std::string TovanaLogLevel;
    std::string TovanaGameName;
    std::string TovanaAccountName;
    std::string TovanaAccountPassword;  // a secret: never logged
    std::string TovanaBundleIdIOS;
    std::string TovanaBundleIdAndroid;
    bool EnabledWebEngage = false;
    bool isToddlerGame = false;
    std::string AppIdiOS;
    // The 40-character pass phrase of the credentials file shared with the maker's other apps: a secret,
    // never logged. Empty: the shared file is neither read nor written.
    std::string AppsGroupPassPhrase;
    std::optional<std::vector<QuestionEntity>> Avatars;  // absent and empty differ: see SetupAvatarLists
    // Scheme and host of the tracing page ("https://pages.example"); empty: the platform backend's address.
    std::string TracingPageHost;

    TOVANA_RECORD(TovanaSettings, TestServerEnabled, LocalHost, TovanaLogLevel, TovanaGameName, TovanaAccountName,
                  TovanaAccountPassword, TovanaBundleIdIOS, TovanaBundleIdAndroid, EnabledWebEngage, isToddlerGame,
                  AppIdiOS, AppsGroupPassPhrase, Avatars, TracingPageHost)

    // Fills the six default avatars when Avatars is absent; an existing list, even empty, is kept.
    void SetupAvatarLists();

    // The record of the resource "Tovana/TovanaSettings" (exact-case keys). Null, with an error log that
    // names the resource but no value, when the resource is missing or is not a valid record.
    static std::shared_ptr<TovanaSettings> LoadFromResources();
    static inline const std::string ResourcePath = "Tovana/TovanaSettings";
};
