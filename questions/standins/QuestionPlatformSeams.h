#pragma once

#include "engine/core/Assets.h"
#include "engine/core/Sequence.h"

#include <functional>
#include <memory>
#include <string>

// What the question flow uses of the app's screens and services: the platform audio manager, the
// connection check, the clip download, the home screens, the dashboard and the root controller's canvas.
// Each is a hook; the home screens' and the dashboard's hooks start out at the app's live screens (doing
// nothing while a screen is absent), the others at a stand-in behaviour; tests point them at fakes.
// ResetStatics restores the defaults.
class QuestionPlatformSeams {
public:
    using ClipCallback = std::function<void(std::shared_ptr<engine::AudioClip>)>;

    // --- platform audio manager
    // Set while the platform's screens are shown; cleared when play resumes.
    static inline bool IN_UI = false;
    // Lets the background music play again.
    static inline bool PlayMusic = false;
    // Plays the interface sound of a key ("Intro_Fala_Short", "highscore_win", ...); stand-in: logged.
    static inline std::function<void(const std::string& key)> PlaySound;

    // --- connection check: answers at once; offline it reports the missing connection itself (error sound,
    // client error, busy overlay hidden) and answers false.
    static inline std::function<void(std::function<void(bool connected)>)> IsInternetAvailable;

    // --- clip download: a sequence run on the caller's component; the callback gets the clip, or none when
    // the bytes are no clip; a network error is only logged and the callback is not called.
    static inline std::function<engine::Sequence(std::string url, ClipCallback onComplete)> DownloadAudioClip;

    // --- home screens
    static std::function<bool()> IsLearningButtonCliked;   // a balloon press is under way
    static std::function<void()> RaiseWebTracingContent;   // opens the tracing page
    static std::function<void()> ResumeHomeMascot;         // older home screen: mascot on, blocker off
    static inline std::function<void()> StopOlderHomeScreen;      // switches the older home screen's work off

    // --- dashboard
    static std::function<bool()> IsDashboardHomeGamesShown;
    static std::function<void()> DisableAllowEditPlayer;
    static std::function<void()> ShowZarorurPanel;

    // --- cross promotion test and the root controller's canvas scaler match
    static inline std::function<void()> TestCrossPromotion;
    static inline std::function<void(float match)> SetRootCanvasMatch;
    // The root controller's wide-resolution layout (smaller answer fonts).
    static inline bool WideRes = false;

    // --- the hand-over of a downloaded sprite-sheet package (texture names), wired with the asset packages
    static inline std::function<void(const std::string& textureName)> ConnectSpriteSheet;

    // Null-safe callers of the hooks.
    static void Play(const std::string& key);
    static void CheckInternet(std::function<void(bool)> answer);
    static bool LearningButtonCliked();
    // The download sequence of the hook, or the stand-in download (http and https only).
    static engine::Sequence Download(std::string url, ClipCallback onComplete);

    static void ResetStatics();
};
