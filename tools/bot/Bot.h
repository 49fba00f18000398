#pragma once

#include "bot/Progress.h"
#include "core/body/AnimalObjectPosition.h"
#include "engine/base/Math.h"
#include "playtest/Player.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vetora {

class AnimalData;
class CamOrbitInfo;
class IMinigame;
class MinigameExamination;
struct ExaminationArea;
class Object;

/// Plays a new game to its end as a child would: by finger and the back key only, over sessions with pauses and
/// nights between them. It reads the game to choose what to do, but every action is a gesture through the real pointer
/// system, so a target that is hidden, covered or off screen cannot be used.
class Bot {
public:
    struct Options {
        /// Of play, not counting the pauses between sessions.
        double playHours = 1000;
        /// Minutes of play in one session, and the hours of a pause between two and of a night.
        double sessionMinutes = 30;
        double pauseHours = 2;
        double nightHours = 10;
        /// Play hours without any progress that count as a stall.
        double stallHours = 2;
        /// Minutes of play between two progress lines.
        double reportMinutes = 10;
        /// Prints every step it takes.
        bool trace = false;
        /// Takes a screenshot after every step but a wait.
        bool shots = false;
    };

    Bot(Player& player, const Options& options);

    /// Plays until the game is complete or the play time is up; throws on a stall, a logged error or a missing text.
    void Run();
    const Progress& GetProgress() const { return progress; }
    double PlayHours() const { return playSeconds / 3600; }
    double ClockHours() const;

private:
    bool Act();
    bool PlayMinigame(IMinigame& game);
    bool Examine(IMinigame& game);
    /// Drags the orbit towards the nearest pose that shows the place and has not been tried; false when each has been.
    bool TurnToward(const MinigameExamination& examination, const ExaminationArea& area, const CamOrbitInfo& shape);
    bool DropItems(IMinigame& game);
    bool PlayDevice(IMinigame& game);
    /// A finger slid between two points of a plane's own space and held at the end.
    bool SlideOnPlane(const Object* plane, Vec3 from, Vec3 to, float holdSeconds, const std::string& handle = {});
    /// The treadmill, the x-ray and the tweezers, from where the game has its parts.
    bool PlayMachine(IMinigame& game);
    bool PlayByGesture(IMinigame& game);
    bool CollectOrClose();
    bool TakeGifts();
    bool UseChart();
    /// The path of the chart's step for the patient's next therapy, or nothing when the chart shows none.
    static std::string CurrentStep(const AnimalData& animal);
    bool GaveUpLately(const AnimalData& animal) const;
    bool MeetNewPatient();
    bool CareForBoxes();
    bool TreatWaitingPatients();
    bool BuySpecies();
    /// The cheapest room step whose price the purse holds that many times over.
    bool BuildRooms(int pricesInPurse);
    bool LeaveRoomView();

    /// A step of the playthrough language.
    void Do(const std::string& step);
    bool TryTap(const std::string& path);
    bool TryDrag(const std::string& from, const std::string& to);
    void Wait(double seconds);
    void TakeBreak();
    void NoteDischarges();
    void Report();
    /// What is open, for the trace.
    std::string Situation() const;

    Player& player;
    Options options;
    Progress progress;
    double playSeconds = 0;
    double sessionSeconds = 0;
    int breaks = 0;
    double lastReport = 0;
    double lastProgressAt = 0;
    long long lastScore = -1;
    /// Play seconds at which a room was last offered money, so that one too dear is not asked every tick.
    std::map<std::string, double> lastBuyTry;
    /// Play seconds at which the current minigame began, to give up on one that cannot be won.
    double minigameSince = -1;
    const IMinigame* currentGame = nullptr;
    /// The examined place that the orbit is being turned to show, the pose it is turned to, and the poses from which
    /// its spot could not be tapped.
    struct Turning {
        const MinigameExamination* game = nullptr;
        AnimalObjectPosition place = AnimalObjectPosition::undef;
        std::optional<Vec2> target;
        int drags = 0;
        std::vector<Vec2> tried;
    } turning;
    int idleSeconds = 0;
    double lastQuestLook = -1000;
    int shotCount = 0;
    /// The patient and step whose chart step was last tapped, and how often in a row with the chart still open.
    std::pair<int, int> lastStepTap{-1, -1};
    int stepTaps = 0;
    int dropCount = 0;
    int sutureStrokes = 0;
    /// Play seconds at which each patient was last looked in on.
    std::map<int, double> lastVisit;
    /// Play seconds at which the bot last gave up on each patient's game.
    std::map<int, double> gaveUpAt;
    double startClock = 0;
};

} // namespace vetora
