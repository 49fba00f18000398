#include "bot/Bot.h"

#include "core/body/ExaminationAreas.h"
#include "core/chart/Clipboard.h"
#include "core/chart/ClipboardTherapyStep.h"
#include "core/diseases/Diseases.h"
#include "core/patients/AnimalData.h"
#include "core/patients/AnimalFactory.h"
#include "engine/base/Log.h"
#include "engine/content/Expander.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/World.h"
#include "minigames/Button3D.h"
#include "minigames/MinigameManager.h"
#include "minigames/cardio/MinigameCardio.h"
#include "minigames/examination/MinigameExamination.h"
#include "minigames/itemdrop/MinigameSimpleItemDrop.h"
#include "minigames/pick/MinigamePick.h"
#include "minigames/spirometry/MinigameSpirometry.h"
#include "minigames/suture/MinigameSuturation.h"
#include "minigames/ultrasound/MinigameUltrasonic.h"
#include "minigames/weighing/MinigameWeigh.h"
#include "minigames/xray/MinigameXRay.h"
#include "platform/camera/CamOrbit.h"
#include "platform/camera/CamOrbitInfo.h"
#include "playtest/Sight.h"
#include "store/IngameStore.h"
#include "ui/screens/UIManager.h"
#include "world/deco/DecoManager.h"
#include "world/facility/Facility.h"
#include "world/loot/LootBox.h"
#include "world/rooms/Room.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

namespace vetora {
namespace {

/// How long a finger rests between two actions, as a child's would.
constexpr double thinkSeconds = 0.6;
/// A minigame that has not finished by then is left by the back key.
constexpr double minigameGiveUpSeconds = 90;
/// How long a patient whose game was given up on is left alone, so that the others are seen to meanwhile.
constexpr double giveUpRestSeconds = 600;

bool Visible(const std::string& path) {
    return Sight::FindVisible(path) != nullptr;
}

bool Reachable(const std::string& path) try {
    Sight::Reach(path);
    return true;
} catch (const std::runtime_error&) {
    return false;
}

Object* FindBelow(Object& root, std::string_view name) {
    for (Object* child : root.Children()) {
        if (!child->IsActive())
            continue;
        if (child->Name() == name)
            return child;
        if (Object* found = FindBelow(*child, name))
            return found;
    }
    return nullptr;
}

/// The marked spot of a body place on the patient, by its path from the top of the scene.
std::string SpotOf(AnimalData& animal, AnimalObjectPosition position) {
    const Object* spot = FindBelow(animal.GetObject(), "spot_" + NameOf(position));
    return spot ? spot->Path() : std::string();
}

/// The paths of the visible objects of that name below the top-level object `root`.
std::vector<std::string> VisibleNamed(const std::string& root, std::string_view name) {
    std::vector<std::string> paths;
    const std::function<void(Object&)> visit = [&](Object& object) {
        for (Object* child : object.Children()) {
            if (!child->IsActive())
                continue;
            if (child->Name() == name && Sight::FindVisible(child->Path()))
                paths.push_back(child->Path());
            visit(*child);
        }
    };
    if (Object* top = World::Get().Find(root))
        visit(*top);
    return paths;
}

/// How squarely the area faces a camera at those angles of the orbit (horizontal, vertical): 1 straight on, 0 at the
/// limit of its best point, below 0 where it is not seen. The same test as the game's, for a pose not yet taken.
float Facing(const ExaminationArea& area, const CamOrbitInfo& orbit, Vec2 pose) {
    const float h = pose.x * radiansPerDegree;
    const float v = pose.y * radiansPerDegree;
    const Vec3 eye = Vec3(std::cos(h) * std::cos(v), std::sin(v), -std::sin(h) * std::cos(v)) * orbit.Size() / 2.F;
    const Vec3 towardsCamera = glm::normalize(CamOrbit::instance->GetObject().Rotation() * eye);
    float best = -1;
    for (const ExaminationTestPoint& point : area.testPoints)
        if (point.orientationIndicator) {
            const float cosine = glm::dot(towardsCamera, glm::normalize(point.orientationIndicator->Forward()));
            best =
                std::max(best, 1 - std::acos(std::clamp(cosine, -1.F, 1.F)) * degreesPerRadian / point.maxAngleToCam);
        }
    return best;
}

/// A circle through both sides of the wound goes from one to the other at every half turn: a stroke of three stitches.
/// Every other try takes the circle that fits most wounds instead, for a side whose centre lies off its shape.
std::string SutureStroke(const IMinigame& game, int tries) {
    const auto* suture = dynamic_cast<const MinigameSuturation*>(&game);
    const Camera* camera = Camera::Main();
    if (!suture || !camera || !suture->colLeft || !suture->colRight || tries % 2 == 1)
        return "circle 650,250 radius=235 turns=1.8 seconds=1.8";
    const Vec2 left(camera->WorldToScreen(suture->colLeft->WorldCenter()));
    const Vec2 right(camera->WorldToScreen(suture->colRight->WorldCenter()));
    const Vec2 middle = (left + right) / 2.F;
    return fmt::format("circle {:.0f},{:.0f} radius={:.0f} turns=1.8 seconds=1.8", middle.x, middle.y,
                       glm::length(right - left) / 2);
}

} // namespace

Bot::Bot(Player& player, const Options& options) : player(player), options(options) {
    startClock = static_cast<double>(player.Now().Ticks());
}

double Bot::ClockHours() const {
    return (static_cast<double>(player.Now().Ticks()) - startClock) /
           static_cast<double>(TimeSpan::FromHours(1).Ticks());
}

void Bot::Run() {
    while (PlayHours() < options.playHours) {
        if (Act()) {
            idleSeconds = 0;
        } else {
            Wait(1);
            // Something the bot does not know may be open over the clinic: the back key leaves it.
            if (++idleSeconds % 15 == 0) {
                if (options.trace)
                    fmt::print("          idle: {}\n", Situation());
                Do("back");
            }
        }
        NoteDischarges();
        progress.Update(ClockHours());
        if (progress.Score() != lastScore) {
            lastScore = progress.Score();
            lastProgressAt = playSeconds;
        }
        if (playSeconds - lastReport >= options.reportMinutes * 60)
            Report();
        if (progress.Complete())
            break;
        if (playSeconds - lastProgressAt > options.stallHours * 3600)
            throw std::runtime_error(fmt::format("stalled: no progress in {} hours of play", options.stallHours));
        if (sessionSeconds >= options.sessionMinutes * 60 && PlayHours() < options.playHours)
            TakeBreak();
    }
    Report();
}

std::string Bot::Situation() const {
    std::string text = fmt::format("ui {} -> {} (from {}); ", NameOf(UIManager::currentState),
                                   NameOf(UIManager::nextState), NameOf(UIManager::prevState));
    if (const IMinigame* game = MinigameManager::activeGame.Get())
        text += fmt::format("minigame {} in {}; ", NameOf(game->therapy), NameOf(game->phase));
    if (const auto* examination = dynamic_cast<const MinigameExamination*>(MinigameManager::activeGame.Get()))
        text += fmt::format("examination {} at {}, turned {:.0f},{:.0f}; ", NameOf(examination->state),
                            NameOf(examination->lastTappedPosition), CamOrbit::RotH(), CamOrbit::RotV());
    if (const AnimalData* animal = Clipboard::instance ? Clipboard::instance->currentAnimal() : nullptr)
        text += fmt::format("chart of {} {} at phase {} next {}; ", NameOf(animal->certificate),
                            NameOf(animal->disease()), animal->diseasePhase(), NameOf(animal->nextTherapy));
    return text;
}

void Bot::Report() {
    lastReport = playSeconds;
    fmt::print("play {:6.2f} h  clock {}\n", PlayHours(), progress.Line(ClockHours()));
    std::fflush(stdout);
}

bool Bot::Act() {
    // The chart may come up over a game that is over; what it offers comes first then.
    if (IMinigame* game = MinigameManager::activeGame.Get(); game && !Visible("Clipboard/Board/Paper"))
        return PlayMinigame(*game);
    minigameSince = -1;
    if (TryTap("Menu/Play"))
        return true;
    // A species is bought as soon as the coins pay for it, before the patients that wait are seen to; a room step
    // then too once they pay for it twice over, and otherwise when nothing else is to be done.
    return CollectOrClose() || UseChart() || TakeGifts() || MeetNewPatient() || CareForBoxes() || BuySpecies() ||
           BuildRooms(2) || TreatWaitingPatients() || BuildRooms(1) || LeaveRoomView();
}

bool Bot::PlayMinigame(IMinigame& game) {
    if (minigameSince < 0 || &game != currentGame) {
        minigameSince = playSeconds;
        currentGame = &game;
    }
    if (game.phase != MinigamePhase::waitForPlayer && game.phase != MinigamePhase::waitForItem)
        return false;
    if (playSeconds - minigameSince > minigameGiveUpSeconds) {
        Log::Warning("the bot gives up on {}: {}", NameOf(game.therapy), Situation());
        if (const AnimalData* animal = Clipboard::instance ? Clipboard::instance->currentAnimal() : nullptr)
            gaveUpAt[animal->id()] = playSeconds;
        Do("back");
        minigameSince = playSeconds;
        return true;
    }
    if (dynamic_cast<MinigameExamination*>(&game))
        return Examine(game);
    if (PlayDevice(game) || PlayMachine(game))
        return true;
    const bool takesItem = dynamic_cast<MinigameSimpleItemDrop*>(&game) != nullptr;
    if (game.phase == MinigamePhase::waitForItem && takesItem)
        return DropItems(game);
    return PlayByGesture(game) || (takesItem && DropItems(game));
}

bool Bot::Examine(IMinigame& game) {
    auto& examination = static_cast<MinigameExamination&>(game);
    AnimalData* animal = examination.animal.Get();
    if (!animal || !animal->examinationAreas)
        return false;
    if (examination.state == ExaminationState::zoomIn || examination.state == ExaminationState::zoomOut)
        return false;
    const ExaminationAreas& areas = *animal->examinationAreas;
    if (!areas.LeftRelevants())
        return false;
    const DiseaseInfo* disease =
        Diseases::diseases[IndexOf(animal->disease())] ? &*Diseases::diseases[IndexOf(animal->disease())] : nullptr;
    if (!disease)
        return false;
    if (examination.state == ExaminationState::atTarget) {
        // Zoomed in on a place that wants its instrument.
        const std::string spot = SpotOf(*animal, examination.lastTappedPosition);
        if (examination.requiredItem != ItemType::none && !spot.empty() && TryDrag("Full", spot))
            Wait(2);
        return false;
    }
    if (examination.state != ExaminationState::free)
        return false;
    for (const ExaminationPosition& place : disease->positions) {
        if (!areas.IsRelevant(place.position) || areas.WasFound(place.position) || !areas.IsVisible(place.position))
            continue;
        const std::string spot = SpotOf(*animal, place.position);
        if (!spot.empty() && TryTap(spot)) {
            Wait(2);
            return true;
        }
    }
    // Nothing marked can be tapped from here: the patient is turned towards the first place still to be found.
    for (const ExaminationPosition& place : disease->positions)
        if (areas.IsRelevant(place.position) && !areas.WasFound(place.position))
            if (const ExaminationArea* area = areas.GetArea(place.position))
                return animal->orbit && TurnToward(examination, *area, *animal->orbit);
    return false;
}

bool Bot::TurnToward(const MinigameExamination& examination, const ExaminationArea& area, const CamOrbitInfo& shape) {
    const CamOrbit& orbit = *CamOrbit::instance;
    if (&examination != turning.game || area.position != turning.place)
        turning = {&examination, area.position};
    const Vec2 now(CamOrbit::RotH(), CamOrbit::RotV());
    const Vec2 size = Screen::Size();
    // Degrees of turn for a drag across the whole screen, by its width and by its height.
    const Vec2 perScreen(orbit.rotationSpeedH * examination.dragFactor.x,
                         orbit.rotationSpeedV * examination.dragFactor.y);
    const auto screensTo = [&](Vec2 pose) {
        return Vec2(std::remainder(pose.x - now.x, 360.F), pose.y - now.y) / perScreen;
    };
    // Arrived, or stuck on the way: the spot cannot be tapped from that pose, so the next one is tried.
    if (turning.target && (glm::length(screensTo(*turning.target) * perScreen) < 5 || turning.drags >= 6)) {
        turning.tried.push_back(*turning.target);
        turning.target.reset();
    }
    if (!turning.target) {
        const auto triedNear = [&](Vec2 pose) {
            return std::ranges::any_of(turning.tried, [&](Vec2 tried) {
                return std::abs(std::remainder(pose.x - tried.x, 360.F)) < 25 && std::abs(pose.y - tried.y) < 10;
            });
        };
        // The poses that show the place at least half as squarely as the best one does.
        std::vector<std::pair<Vec2, float>> poses;
        float best = 0;
        for (float v = orbit.minRotationV; v <= orbit.maxRotationV; v += 5)
            for (float h = -180; h < 180; h += 10) {
                const Vec2 pose(h, v);
                poses.emplace_back(pose, Facing(area, shape, pose));
                best = std::max(best, poses.back().second);
            }
        std::optional<Vec2> nearest;
        for (const auto& [pose, facing] : poses)
            if (facing > 0 && facing >= best / 2 && !triedNear(pose) &&
                (!nearest || glm::length(screensTo(pose)) < glm::length(screensTo(*nearest))))
                nearest = pose;
        if (!nearest) {
            // Every pose has been tried once; the round begins again.
            turning.tried.clear();
            return false;
        }
        turning.target = nearest;
        turning.drags = 0;
    }
    ++turning.drags;
    // A drag of at most two fifths of the screen each way, through the middle, and not onto the bars at its edges.
    const Vec2 move = glm::clamp(screensTo(*turning.target) * Vec2(1, -1), Vec2(-0.4F), Vec2(0.4F)) * size;
    const Vec2 from = size / 2.F - move / 2.F;
    Do(fmt::format("drag {:.0f},{:.0f} by={:.0f},{:.0f}", from.x, from.y, move.x, move.y));
    Wait(1);
    return true;
}

bool Bot::DropItems(IMinigame& game) {
    auto& drop = static_cast<MinigameSimpleItemDrop&>(game);
    AnimalData* animal = drop.patient();
    if (!animal)
        return false;
    // An item that any place takes goes onto the patient itself.
    if (drop.itemTargets.empty()) {
        const bool dropped = TryDrag("Full", animal->GetObject().Path());
        if (dropped)
            Wait(2);
        return dropped;
    }
    // A place that refused the item is not tried again at once.
    for (std::size_t tried = 0; tried < drop.itemTargets.size(); ++tried) {
        const std::string spot = SpotOf(*animal, drop.itemTargets[dropCount++ % drop.itemTargets.size()]);
        if (!spot.empty() && TryDrag("Full", spot)) {
            Wait(2);
            return true;
        }
    }
    return false;
}

bool Bot::SlideOnPlane(const Object* plane, Vec3 from, Vec3 to, float holdSeconds, const std::string& handle) {
    const Camera* camera = Camera::Main();
    if (!plane || !camera)
        return false;
    const auto pointAt = [&](Vec3 local) {
        const Vec3 point = camera->WorldToScreen(plane->ToWorld(local));
        return fmt::format("{:.0f},{:.0f}", point.x, point.y);
    };
    Do(fmt::format("drag {} to={} seconds={}", handle.empty() ? pointAt(from) : handle, pointAt(to), holdSeconds));
    Wait(1);
    return true;
}

bool Bot::PlayDevice(IMinigame& game) {
    // The device checks read a value off a plane that is one unit across: the finger goes to the place that the
    // patient's reading asks for and rests there a moment.
    if (auto* scale = dynamic_cast<MinigameWeigh*>(&game)) {
        // The weight itself is taken and slid.
        const Object* weight = scale->helpAnchorStart.Get();
        const std::string handle = weight && Reachable(weight->Path()) ? weight->Path() : "";
        const Vec3 goal(scale->targetValue - 0.5F, 0, 0);
        return SlideOnPlane(scale->objPlane.Get(), goal, goal, 3, handle);
    }
    if (auto* probe = dynamic_cast<MinigameUltrasonic*>(&game))
        return SlideOnPlane(probe->objPlane.Get(), {}, {0, -probe->targetDirection / 2, 0}, 1.5F);
    if (auto* lungs = dynamic_cast<MinigameSpirometry*>(&game))
        return SlideOnPlane(lungs->objPlane.Get(), {0, -0.48F, 0}, {0, lungs->targetValue - 0.5F, 0}, 1);
    return false;
}

bool Bot::PlayMachine(IMinigame& game) {
    if (auto* cardio = dynamic_cast<MinigameCardio*>(&game)) {
        // The treadmill is started, sped up at each level, and stopped at the top.
        if (!cardio->btnStart || !cardio->btnSpeed || !cardio->btnStop)
            return false;
        const double climb = cardio->timeForLevel + 0.3;
        if (!TryTap(cardio->btnStart->GetObject().Path()))
            return false;
        for (int press = 0; press < 3; ++press) {
            Wait(climb);
            TryTap(cardio->btnSpeed->GetObject().Path());
        }
        Wait(climb);
        TryTap(cardio->btnStop->GetObject().Path());
        Wait(2);
        return true;
    }
    if (auto* xray = dynamic_cast<MinigameXRay*>(&game)) {
        if (!xray->target || !xray->projector)
            return false;
        if (xray->sensorAtPosition && xray->scanButton) {
            TryTap(xray->scanButton->GetObject().Path());
            Wait(3);
            return true;
        }
        // The head is held towards the target along the axis that is farther off.
        const Vec3 gap = xray->target->Position() - xray->projector->Position();
        const bool across = std::abs(gap.x) > std::abs(gap.z);
        const Button3DType type = across ? (gap.x < 0 ? Button3DType::xray_right : Button3DType::xray_left)
                                         : (gap.z < 0 ? Button3DType::xray_forward : Button3DType::xray_backward);
        for (const Ref<Button3D>& button : xray->buttons)
            if (button && button->type == type && Reachable(button->GetObject().Path())) {
                Do(fmt::format("tap {} seconds={:.2f}", button->GetObject().Path(),
                               std::clamp(std::abs(across ? gap.x : gap.z) / 0.6F, 0.1F, 1.F)));
                return true;
            }
        return false;
    }
    if (auto* pick = dynamic_cast<MinigamePick*>(&game)) {
        const Camera* camera = Camera::Main();
        if (!camera || !pick->colStart || !pick->transReward || !Reachable(pick->colStart->GetObject().Path()))
            return false;
        // The star that the pull goes to is only a mark, not a thing to touch.
        const Vec3 star = camera->WorldToScreen(pick->transReward->Position());
        Do(fmt::format("drag {} to={:.0f},{:.0f} seconds=1", pick->colStart->GetObject().Path(), star.x, star.y));
        Wait(1);
        return true;
    }
    return false;
}

bool Bot::PlayByGesture(IMinigame& game) {
    // The touch games that one stroke of the finger wins, as a child learns it from the help hand.
    const std::string therapy = NameOf(game.therapy);
    const auto is = [&](std::string_view prefix) { return therapy.starts_with(prefix); };
    // Where the help hand would show the gesture, if the game names a place for it.
    const Object* anchor = game.helpAnchorStart.Get();
    const std::string at = anchor && Reachable(anchor->Path()) ? anchor->Path() : "";
    if (anchor && at.empty())
        return false;
    if (is("bandage")) {
        Do(fmt::format("circle {} radius=50 turns=3.4 seconds=3", at.empty() ? "640,400" : at));
    } else if (is("removeBandage")) {
        // Once the scissors have cut it, the bandage is unwound the other way round.
        Do(fmt::format("circle {} radius=50 turns=-3.4 seconds=3", at.empty() ? "640,400" : at));
    } else if (is("wash") || is("ointment")) {
        Do(fmt::format("circle {} radius=80 turns=4 seconds=3", at.empty() ? "650,400" : at));
    } else if (is("suturation")) {
        Do(SutureStroke(game, sutureStrokes++));
    } else if (is("disinfection")) {
        for (int point = 0; point < 12; ++point)
            TryTap(fmt::format("P{}", point));
    } else {
        return false;
    }
    return true;
}

bool Bot::CollectOrClose() {
    // The daily gift asks again until its day is collected.
    for (const std::string& collect : VisibleNamed("DailyReward", "Collect"))
        if (TryTap(collect)) {
            Wait(2);
            return true;
        }
    static constexpr std::array buttons{"Clipboard/Board/Paper/Frames/Rewards/Collect",
                                        "Popups/Windows/Quest/Yes",
                                        "Wheel/Panel/Win/Collect",
                                        "Report/Panel/Close",
                                        "DailyReward/Panel/Close",
                                        "Quests/Panel/Close",
                                        "Popups/Windows/RoomDetailWindow/Close"};
    for (const char* path : buttons)
        if (TryTap(path))
            return true;
    return false;
}

bool Bot::TakeGifts() {
    // The quests that are done, the free spin of the wheel, and the loot lying about the garden.
    if (Visible("Quests/Panel")) {
        const std::vector<std::string> ready = VisibleNamed("Quests", "Collect");
        if (!ready.empty() && TryTap(ready.front()))
            Wait(1.5);
        else
            TryTap("Quests/Panel/Close");
        return true;
    }
    if (Visible("Hud/Hud/Quests/Badge") && playSeconds - lastQuestLook > 120 && TryTap("Hud/Hud/Quests")) {
        lastQuestLook = playSeconds;
        Wait(2);
        return true;
    }
    if (Visible("Wheel/Spin")) {
        // A wheel that waits for its flick gets one; a still one that has paid is closed.
        Do(Visible("Wheel/Panel/Hint") ? "circle Wheel/Spin radius=220 turns=-.4" : "back");
        Wait(Visible("Wheel/Panel/Hint") ? 1 : 8);
        return true;
    }
    if (TryTap("Hud/Hud/Events/Wheel")) {
        Wait(1);
        return true;
    }
    if (!Visible("GiftBox/Sign") && TryTap("GiftBox")) {
        Wait(5);
        return true;
    }
    for (const LootBox* loot : World::Get().FindAll<LootBox>())
        if (TryTap(loot->GetObject().Path())) {
            Wait(2);
            return true;
        }
    return false;
}

bool Bot::UseChart() {
    if (!Visible("Clipboard/Board/Paper")) {
        stepTaps = 0;
        return false;
    }
    // A patient whose next room the clinic lacks, or of a species not bought, is sent on to another clinic.
    for (const char* frame : {"Referral", "Guest"})
        if (TryTap(fmt::format("Clipboard/Board/Paper/Frames/{}/Send", frame))) {
            Wait(3);
            return true;
        }
    const AnimalData* animal = Clipboard::instance ? Clipboard::instance->currentAnimal() : nullptr;
    if (animal && !GaveUpLately(*animal)) {
        const std::string step = CurrentStep(*animal);
        // A step that a few taps have not started is left, as a child would, and the chart closed.
        const std::pair tap(animal->id(), animal->diseasePhase());
        stepTaps = tap == lastStepTap ? stepTaps + 1 : 1;
        lastStepTap = tap;
        if (stepTaps > 3) {
            // The chart of a patient going home counts its rewards before they can be collected.
            if (stepTaps == 4 && !Visible("Clipboard/Board/Paper/Frames/Rewards/Collect"))
                Log::Warning("the bot cannot start the step: {}", Situation());
        } else if (!step.empty() && (Visible(step + "/Go") || !Visible(step + "/Skip")) && TryTap(step)) {
            return true;
        }
    }
    Do("back");
    Wait(1);
    return true;
}

bool Bot::GaveUpLately(const AnimalData& animal) const {
    const auto found = gaveUpAt.find(animal.id());
    return found != gaveUpAt.end() && playSeconds - found->second < giveUpRestSeconds;
}

std::string Bot::CurrentStep(const AnimalData& animal) {
    // The chart leaves out the rests behind the patient, so the step to do is found by its therapy, after those done.
    for (const Ref<ClipboardTherapyStep>& step : Clipboard::instance->steps())
        if (step && step->therapy == animal.nextTherapy && !Visible(step->GetObject().Path() + "/Check"))
            return step->GetObject().Path();
    return {};
}

bool Bot::MeetNewPatient() {
    if (!TryTap("Hud/Hud/Events/NewAnimal"))
        return false;
    Wait(4);
    if (TryTap("Room/Bar/Chart"))
        Wait(1.5);
    return true;
}

bool Bot::CareForBoxes() {
    static constexpr std::array needs{std::pair{"Hunger", "Food"}, std::pair{"Thirst", "Water"},
                                      std::pair{"Dirty", "Clean"}};
    for (int box = 1; box <= 6; ++box) {
        const std::string name = fmt::format("Box{}", box);
        for (const auto& [sign, care] : needs) {
            if (!Visible(name + "/Signs/" + sign))
                continue;
            if (!Visible("Room/Bar") && TryTap(name + "/Tap"))
                Wait(3);
            if (!TryTap(std::string("Room/Bar/Care/") + care))
                continue;
            Wait(2);
            const char* target = sign == std::string_view("Dirty")  ? "Anchor"
                                 : care == std::string_view("Food") ? "FoodBowl"
                                                                    : "WaterBowl";
            const bool dropped = TryDrag("Full", fmt::format("{}/{}", name, target));
            Wait(dropped ? 4 : 1);
            return true;
        }
    }
    return false;
}

bool Bot::TreatWaitingPatients() {
    // The patient looked in on longest ago comes first, so that one whose step cannot be started holds up no other.
    // Held by reference: leaving a room view plays frames, in which a patient may go home.
    std::vector<Ref<AnimalData>> waiting;
    for (AnimalData* animal : World::Get().FindAll<AnimalData>()) {
        if (animal->dischargeInProgress || animal->nextTherapy == TherapyID::undef)
            continue;
        if (NameOf(animal->nextTherapy).starts_with("wait") && animal->saveData().statusWait > 0)
            continue;
        const double last = lastVisit[animal->id()];
        if (animal->currentRoom && (last == 0 || playSeconds - last >= 20) && !GaveUpLately(*animal))
            waiting.emplace_back(animal);
    }
    std::ranges::stable_sort(waiting, {}, [this](const Ref<AnimalData>& animal) { return lastVisit[animal->id()]; });
    for (const Ref<AnimalData>& patient : waiting) {
        if (!patient)
            continue;
        lastVisit[patient->id()] = playSeconds;
        // Leaving a room sends its patient back to its box or the reception, so where it lies is read afterwards.
        if (Visible("Room/Bar"))
            LeaveRoomView();
        const Room* room = patient ? patient->currentRoom.Get() : nullptr;
        if (!room)
            continue;
        // The patient itself opens its chart; its room, the room's details.
        if (TryTap(patient->GetObject().Path())) {
            Wait(1.5);
            return true;
        }
        if (!TryTap(room->GetObject().Name() + "/Tap"))
            continue;
        Wait(3);
        if (Visible("RoomDeco/Panel")) {
            Do("back");
            Wait(2);
        }
        if (TryTap("Room/Bar/Chart") || (patient && TryTap(patient->GetObject().Path())))
            Wait(1.5);
        return true;
    }
    return false;
}

bool Bot::BuildRooms(int pricesInPurse) {
    // The cheapest step up that the purse allows, as long as it is sold for coins or diamonds and not for money.
    const Room* cheapest = nullptr;
    int lowest = std::numeric_limits<int>::max();
    for (const Room* room : World::Get().FindAll<Room>()) {
        const std::string id = DecoManager::instance->GetUpgradeID(room->decoType, room->level());
        const Store::IapItem* item = id.empty() ? nullptr : Store::IngameStore::GetItem(id);
        if (!item || item->firstCurrencyType() == Store::CurrencyType::money)
            continue;
        const bool affordable = item->firstCurrencyType() == Store::CurrencyType::coins
                                    ? Store::IngameStore::coins >= item->priceCoins * pricesInPurse
                                    : Store::IngameStore::diamonds >= item->priceDiamonds * pricesInPurse;
        const double last = lastBuyTry[room->GetObject().Name()];
        if (affordable && item->priceCoins < lowest && (last == 0 || playSeconds - last > 300)) {
            lowest = item->priceCoins;
            cheapest = room;
        }
    }
    if (!cheapest)
        return false;
    LeaveRoomView();
    // A room opens only from the clinic at rest: a patient that walks out after its discharge still holds the view,
    // and the overlay of a move between rooms takes no taps.
    if (UIManager::currentState != UIStateID::ingame || UIManager::nextState != UIStateID::ingame || Room::selected ||
        Facility::teleportStart || Facility::teleportTarget)
        return false;
    const std::string name = cheapest->GetObject().Name();
    lastBuyTry[name] = playSeconds;
    if (!TryTap(name + "/Tap"))
        return false;
    Wait(4);
    // A room with a patient in it opens its view instead of its details: they are behind its decoration button.
    if (Visible("Room/Bar") && TryTap("Hud/Buttons/DecoRoom"))
        Wait(2);
    if (TryTap("RoomDeco/Panel/Details/Upgrade/Buy/Coins/Normal") || TryTap("RoomDeco/Panel/Details/Upgrade/Buy"))
        Wait(2);
    Do("back");
    Wait(3);
    LeaveRoomView();
    return true;
}

bool Bot::BuySpecies() {
    // The cheapest certificate that the coins pay for, bought from the store's page of animals.
    const AnimalTypeInfo* cheapest = nullptr;
    int lowest = std::numeric_limits<int>::max();
    if (!AnimalFactory::instance)
        return false;
    for (const AnimalTypeInfo* info : AnimalFactory::instance->animalInfos) {
        if (!info || AnimalFactory::instance->IsAvailable(info->certificate))
            continue;
        const Store::IapItem* item = Store::IngameStore::GetItem(info->storeID);
        const double last = lastBuyTry[info->storeID];
        if (item && item->priceCoins > 0 && item->priceCoins <= Store::IngameStore::coins &&
            item->priceCoins < lowest && (last == 0 || playSeconds - last > 300)) {
            lowest = item->priceCoins;
            cheapest = info;
        }
    }
    if (!cheapest)
        return false;
    lastBuyTry[cheapest->storeID] = playSeconds;
    LeaveRoomView();
    if (!TryTap("Hud/Buttons/Store"))
        return false;
    Wait(1.5);
    if (TryTap("StoreScreen/Board/Tabs/Animals/Plain"))
        Wait(1.5);
    for (int page = 0; page < 6 && !Reachable(cheapest->storeID); ++page) {
        if (!TryTap("StoreScreen/Board/Page/Next"))
            break;
        Wait(1);
    }
    if (TryTap(cheapest->storeID)) {
        Wait(2);
        if (TryTap("CertificateWindow/Page/Buy2/Coins/Normal") || TryTap("CertificateWindow/Page/Buy/Coins/Normal"))
            Wait(2);
        if (TryTap("NewCertificateWindow/Yes"))
            Wait(1.5);
    }
    // Whatever is still open over the store, then the store itself.
    for (int step = 0; step < 3 && Visible("StoreScreen/Board"); ++step) {
        Do("back");
        Wait(1.5);
    }
    return true;
}

bool Bot::LeaveRoomView() {
    if (!Visible("Room/Bar"))
        return false;
    Do("back");
    Wait(3);
    return true;
}

void Bot::NoteDischarges() {
    // A patient sent on to another clinic leaves by the same discharge, but not healed.
    for (AnimalData* animal : World::Get().FindAll<AnimalData>())
        if (animal->dischargeInProgress && animal->healed())
            progress.OnHealed(NameOf(animal->disease()));
}

void Bot::Do(const std::string& step) {
    // The back key on the start menu leaves the game; the bot plays on, so it presses Play there instead.
    if (step == "back" && (UIManager::currentState == UIStateID::start || UIManager::nextState == UIStateID::start))
        return;
    if (options.trace && !step.starts_with("wait "))
        fmt::print("{:8.1f}  {}\n", playSeconds, step);
    const DateTime before = player.Now();
    for (const Node& node : Expander(".").ExpandText(step, "bot"))
        player.Perform(node);
    if (options.shots && !step.starts_with("wait ")) {
        for (const Node& node : Expander(".").ExpandText(fmt::format("screenshot {:05}", shotCount++), "bot"))
            player.Perform(node);
    }
    // A pause is no play; everything else counts as the time it took on the game's clock.
    if (step.starts_with("pause "))
        return;
    const double seconds =
        static_cast<double>((player.Now() - before).Ticks()) / static_cast<double>(TimeSpan::FromSeconds(1).Ticks());
    playSeconds += seconds;
    sessionSeconds += seconds;
}

bool Bot::TryTap(const std::string& path) {
    if (!Reachable(path))
        return false;
    Do("tap " + path);
    Wait(thinkSeconds);
    return true;
}

bool Bot::TryDrag(const std::string& from, const std::string& to) {
    if (!Reachable(from) || !Sight::FindVisible(to))
        return false;
    Do(fmt::format("drag {} to={} seconds=.6", from, to));
    Wait(thinkSeconds);
    return true;
}

void Bot::Wait(double seconds) {
    Do(fmt::format("wait {}", seconds));
}

void Bot::TakeBreak() {
    sessionSeconds = 0;
    ++breaks;
    const double hours = breaks % 4 == 0 ? options.nightHours : options.pauseHours;
    Do(fmt::format("pause hours={}", hours));
}

} // namespace vetora
