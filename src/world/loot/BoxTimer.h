#pragma once

#include "core/session/IGlobal.h"
#include "engine/animation/Animator.h"
#include "engine/base/DateTime.h"
#include "engine/ui/Text.h"
#include "platform/input/Clickable.h"
#include "platform/notifications/NotificationData.h"
#include "ui/popups/PopupType.h"
#include "world/loot/BoxContent.h"
#include "world/loot/BoxTimerSaveData.h"

#include <optional>
#include <string>
#include <vector>

namespace vetora {

/// The tappable gift box in the clinic.
class TimerBox final : public Clickable {
public:
    bool OnClick() override;
};

/// The gift box: ready once every `secondsToOpen` seconds, with a countdown meanwhile that a video may skip, though
/// not twice in a row. Its ready time is kept in the save document.
class BoxTimer final : public IGlobal {
public:
    static inline Ref<BoxTimer> instance;

    /// Bool "ready" and trigger "open"; its object is where the content comes from.
    Ref<Animator> animatorBox;
    int secondsToOpen = 0;
    std::vector<BoxContent> contents;
    Ref<Text> textTimerBox;
    Ref<Object> objReady;
    Ref<Object> objSkippable;
    Ref<Object> objUnskippable;
    Ref<Object> objCounter;
    int minutesNotificationDelay = 60;

    VETORA_FIELDS(IGlobal, animatorBox, secondsToOpen, contents, textTimerBox, objReady, objSkippable, objUnskippable,
                  objCounter, minutesNotificationDelay)

public:
    std::optional<BoxTimerSaveData> savedata;
    /// Waiting for the ready time.
    bool closed = false;
    /// A skip video was asked for and has not failed.
    bool videoActive = false;
    /// From `Open` until the box has reloaded: taps meanwhile must not open it again.
    bool opening = false;

    void Init() override {}
    void SetSaveData(const std::string& data, int version) override;
    std::string GetSaveData() override;
    void InitSaveGame() override;

    static bool IsReady();
    static void OnClick();
    void Open(bool byVideo);
    static void OnOpened();
    static void OnReload();
    ClosePopupRetval OnRequest(PopupRetval retval);
    void OnVideoDone(bool success);
    static void UpdateTimer(TimeSpan timeLeft);
    /// None while the box is ready.
    std::optional<NotificationData> GetNotificationData(const std::string& id) const;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnFrame() override;

    void SetReady(bool ready) const;
    void PayContent();
};

} // namespace vetora
