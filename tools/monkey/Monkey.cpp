#include "monkey/Monkey.h"

#include "device/desktop/TestStore.h"
#include "engine/input/PointerSystem.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/Control.h"
#include "minigames/MinigameManager.h"
#include "platform/input/IClickable.h"
#include "playtest/Sight.h"
#include "progression/wheel/WheelOfFortune.h"
#include "store/IngameStore.h"
#include "ui/ingame/IngameUI.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/OverlaySwitcher.h"
#include "ui/screens/UIManager.h"
#include "world/rooms/Room.h"

#include <fmt/core.h>
#include <glm/common.hpp>
#include <unistd.h>

#include <csignal>

namespace vetora::monkey {
namespace {

constexpr std::int64_t progressEvery = 10000;

/// From 4:3 to 21:9, and a few that fit neither.
const std::vector<Vec2> windowSizes{{1280, 720}, {960, 720},  {1680, 720}, {1024, 768}, {2560, 1080},
                                    {800, 600},  {1366, 768}, {1001, 577}, {640, 720},  {2000, 600}};

const std::vector<std::string> links{"vetora://store?item_food_meat", "vetora://store", "vetora://",
                                     "vetora://store?nothing_at_all", "https://example.org/"};

Program::Settings WithWindow(Program::Settings settings, const Run& run) {
    settings.engine.window.width = run.width;
    settings.engine.window.height = run.height;
    settings.device.virtualTime = run.clock;
    settings.engine.seed = run.seed * 1000003 + static_cast<std::uint64_t>(run.runs);
    return settings;
}

/// What a finger could reach, seen on the screen: the buttons and lists first, then what can be tapped in the clinic.
/// Whether another takes the touch is asked only of a control that is picked, since asking is slow.
std::pair<std::vector<Touchable>, std::vector<Touchable>> Touchables() {
    std::vector<Touchable> controls;
    std::vector<Touchable> clickables;
    const auto add = [](const Object& object, std::vector<Touchable>& found) {
        if (Sight::IsVisible(object))
            found.push_back({&object, Sight::PointOf(object)});
    };
    for (const Control* control : World::Get().FindAll<Control>())
        if (control->IsRunning() && control->TakesInput())
            add(control->GetObject(), controls);
    for (const IClickable* clickable : World::Get().FindAll<IClickable>())
        if (clickable->IsRunning())
            add(clickable->GetObject(), clickables);
    return {controls, clickables};
}

/// In whole units, as the playthroughs write them, and still on the screen: a window of 1366 by 768 pixels is 1280.6
/// units wide, and a point near its right edge would round off it.
std::string Point(Vec2 point) {
    const Vec2 whole = glm::clamp(glm::round(point), Vec2(0), glm::floor(Screen::Size()));
    return fmt::format("{:.0f},{:.0f}", whole.x, whole.y);
}

} // namespace

Monkey::Monkey(Run& run, Program::Settings settings)
    : run(run), expander("."), player(WithWindow(std::move(settings), run), "") {
    player.FollowFrameRate();
}

void Monkey::Play() {
    while (Step()) {
    }
}

bool Monkey::Step() {
    if (run.step >= run.steps) {
        run.end = Run::End::finished;
        return false;
    }
    try {
        const int roll = run.dice.Range(0, 1000);
        // The back key would end a run in the start menu and leave a treatment long before its game: most of those
        // presses touch something instead, so that the monkey gets as deep as players do.
        const bool backTouches = roll >= 620 && roll < 700 && IsDeep() && run.dice.Range(0, 4) != 0;
        // A start takes as long as a few dozen steps, so restarts and kills get little of the range.
        if (roll < 450 || (roll >= 988 && roll < 994) || backTouches)
            Touch();
        else if (roll < 520)
            Perform("tap " + Point(RandomPoint()));
        else if (roll < 620)
            Drag();
        else if (roll < 700)
            // In the start menu the back key quits, which is a restart.
            Perform(run.restarts || UIManager::currentState != UIStateID::start ? "back" : "wait 0.5");
        else if (roll < 820)
            Perform(fmt::format("wait {:.2f}", run.dice.Range(0.1F, 1.F)));
        else if (roll < 840)
            Perform(fmt::format("wheel {} {}", Point(RandomPoint()), run.dice.Range(-3, 4)));
        else if (roll < 860)
            Perform(fmt::format("pinch {} from={} to={}", Point(RandomPoint()), run.dice.Range(50, 400),
                                run.dice.Range(50, 400)));
        else if (roll < 930 && !run.clockJumps)
            Perform(fmt::format("pause hours={:.2f}", run.dice.Range(0.F, 0.1F)));
        else if (roll < 890)
            Perform(fmt::format("pause hours={:.1f}", run.dice.Range(0.F, 30.F)));
        else if (roll < 930)
            JumpClock();
        else if (roll < 960)
            Resize();
        else if (roll < 975)
            Perform(fmt::format("circle {} radius={} turns={:.1f}", Point(RandomPoint()), run.dice.Range(20, 120),
                                run.dice.Range(-2.F, 2.F)));
        else if (roll < 988)
            Perform("link " + Pick(links));
        else if (!run.restarts)
            Perform("wait 0.5");
        else if (roll < 997) {
            run.Note("restart");
            run.end = Run::End::restarted;
        } else {
            run.Note("kill");
            run.end = Run::End::killed;
        }
        if (run.end == Run::End::finished)
            Check();
    } catch (const std::exception& failure) {
        if (Application::IsQuitRequested()) {
            // The back key in the start menu quits, as a player would.
            run.Note("# the game quit");
            run.end = Run::End::restarted;
        } else {
            run.Fail(fmt::format("{}\n  ({})", failure.what(), Describe()));
        }
    }
    run.clock = player.Now();
    if (++run.step % progressEvery == 0)
        fmt::print("vetora-monkey: seed {}: step {}\n", run.seed, run.step);
    if (run.end == Run::End::killed)
        kill(getpid(), SIGKILL);
    return run.end == Run::End::finished;
}

bool Monkey::GoHome() {
    for (int press = 0; press < backKeysHome && !IsHome(); ++press) {
        Perform("back");
        Perform("wait 1");
    }
    return IsHome();
}

bool Monkey::IsDeep() {
    return UIManager::currentState == UIStateID::start || IsInTreatment();
}

bool Monkey::IsInTreatment() {
    const UIStateID state = UIManager::currentState;
    return state == UIStateID::room || state == UIStateID::clipboard || state == UIStateID::minigame;
}

bool Monkey::IsHome() const {
    if (PopupManager::instance && PopupManager::instance->IsPopupOpen())
        return false;
    if (WheelOfFortune::instance && WheelOfFortune::instance->show)
        return false;
    const UIStateID state = UIManager::currentState;
    // The back key would quit the start menu, whatever is left over it.
    if (state == UIStateID::start)
        return true;
    if (state != UIStateID::ingame)
        return false;
    // A screen of another state that is left showing over the clinic counts as away too.
    const UIStateData* row = UIManager::Row(state);
    return std::ranges::none_of(UIManager::groups, [&](const Ref<UIGroup>& group) {
        return group && group->uiActive() && group != PopupManager::instance && row && !row->Contains(*group);
    });
}

void Monkey::EnterClinic() {
    // The game may be on its way into the clinic already, or something may cover the start menu, such as the wheel
    // from a news window or the device's purchase window.
    int covered = 0;
    for (int wait = 0; wait < 40; ++wait) {
        const UIStateID state = UIManager::currentState;
        if (state != UIStateID::start && state != UIStateID::undef && state != UIStateID::empty)
            return;
        if (state == UIStateID::start && !UIManager::IsTransitionActive() && Sight::FindVisible("Play")) {
            if (IsReachable("Play")) {
                Perform("tap Play");
                Perform("wait 2");
                return;
            }
            // What still fades out goes by itself. The device's purchase window is answered by its own button; a popup
            // or the wheel that stays answers the back key. With nothing of the kind open, the back key would quit.
            const auto* store = dynamic_cast<const device::TestStore*>(&device::Billing::Get());
            const bool answersBack = (PopupManager::instance && PopupManager::instance->IsPopupOpen()) ||
                                     (WheelOfFortune::instance && WheelOfFortune::instance->show);
            if (++covered > 12 && store && store->PendingPurchase() && IsReachable("Actions/Cancel"))
                Perform("tap Actions/Cancel");
            else if (covered > 12 && answersBack)
                Perform("back");
        }
        Perform("wait 0.25");
    }
    throw std::runtime_error("the start menu does not come: " + Describe());
}

bool Monkey::IsReachable(const std::string& path) {
    try {
        Sight::Reach(path);
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

std::string Monkey::Describe() {
    std::string text = fmt::format("state {}, next {}", NameOf(UIManager::currentState), NameOf(UIManager::nextState));
    const auto add = [&](bool holds, std::string_view what) {
        if (holds)
            text += fmt::format(", {}", what);
    };
    add(OverlaySwitcher::transitionActive(), "the overlay is on");
    add(PopupManager::instance && PopupManager::instance->IsPopupOpen(), "a popup is open");
    add(WheelOfFortune::instance && WheelOfFortune::instance->show, "the wheel is shown");
    add(MinigameManager::IsMinigameActive(), "a minigame runs");
    add(Room::selected.Get() != nullptr, "a room is selected");
    if (const UIStateData* row = UIManager::Row(UIManager::currentState))
        for (const Ref<UIGroup>& group : UIManager::groups)
            if (group && group->uiActive() && group != PopupManager::instance && !row->Contains(*group))
                text += fmt::format(", {} is showing", group->GetObject().Path());
    add(IngameUI::instance && !IngameUI::instance->uiActive(), "the in-game interface is off");
    return text;
}

void Monkey::Perform(const std::string& line) {
    run.Note(line);
    const std::vector<Node> steps = expander.ExpandText(line, "monkey");
    player.Perform(steps.front());
}

void Monkey::Touch() {
    // The clinic's few rooms get as many taps as the many buttons of a screen, so that play goes deep into both.
    auto [controls, clickables] = Touchables();
    std::optional<Touchable> target;
    // In a treatment its own controls get most touches, rather than the ever-present ones that lead away.
    if (IsInTreatment() && Chance() < 0.75F) {
        std::erase_if(controls, [](const Touchable& control) {
            return control.object->Path().find("Hud/") != std::string::npos;
        });
        clickables.clear();
    }
    if (clickables.empty() || Chance() < 0.5F)
        target = PickUncovered(controls);
    if (!target && !clickables.empty())
        target = Pick(clickables);
    if (!target) {
        Perform("tap " + Point(RandomPoint()));
        return;
    }
    run.Note("# " + target->object->Path());
    Perform(fmt::format("tap {}{}", Point(target->point), Chance() < 0.05F ? " seconds=1.2" : ""));
}

void Monkey::Drag() {
    const std::optional<Touchable> start = Chance() < 0.3F ? std::nullopt : PickUncovered(Touchables().first);
    const Vec2 from = start ? start->point : RandomPoint();
    const Vec2 size = Screen::Size();
    const Vec2 to(Clamp(from.x + run.dice.Range(-600.F, 600.F), 1.F, size.x - 1),
                  Clamp(from.y + run.dice.Range(-400.F, 400.F), 1.F, size.y - 1));
    Perform(fmt::format("drag {} to={} seconds={:.2f}", Point(from), Point(to), run.dice.Range(0.1F, 0.8F)));
}

std::optional<Touchable> Monkey::PickUncovered(std::vector<Touchable> controls) {
    while (!controls.empty()) {
        const auto index = static_cast<std::size_t>(run.dice.Range(0, static_cast<int>(controls.size())));
        const Touchable& control = controls[index];
        if (const Object* hit = PointerSystem::HitAt(control.point); hit && hit->IsInside(*control.object))
            return control;
        controls.erase(controls.begin() + static_cast<std::ptrdiff_t>(index));
    }
    return std::nullopt;
}

void Monkey::JumpClock() {
    const float roll = Chance();
    const double hours = roll < 0.4F   ? run.dice.Range(0.5F, 12.F)
                         : roll < 0.7F ? 24.0 * run.dice.Range(1, 20)
                                       : -run.dice.Range(0.5F, 72.F);
    Perform(fmt::format("clock hours={:.2f}", hours));
}

void Monkey::Resize() {
    const Vec2 size = Pick(windowSizes);
    run.width = RoundToInt(size.x);
    run.height = RoundToInt(size.y);
    run.Note(fmt::format("# resize {},{}", run.width, run.height));
    Screen::Get().Resize(run.width, run.height);
    Perform("wait 0.1");
}

void Monkey::Check() {
    using Store::IngameStore;
    if (IngameStore::coins < 0 || IngameStore::diamonds < 0)
        throw std::runtime_error(
            fmt::format("the balance is below zero: {} coins, {} diamonds", IngameStore::coins, IngameStore::diamonds));
    if (IngameStore::instance)
        for (const Store::IapItem& item : IngameStore::instance->items) {
            int count = 0;
            int most = 0;
            if (IngameStore::GetItemAmounts(item.id, count, most) && count < 0)
                throw std::runtime_error(fmt::format("{} of {} are owned", count, item.id));
        }

    ++run.stepsIn.at(IndexOf(UIManager::currentState));
    if (IsHome()) {
        run.awaySince = -1;
        return;
    }
    if (run.awaySince < 0)
        run.LeaveHome();
    if (run.step - run.awaySince < stepsAway)
        return;
    const std::string where = NameOf(UIManager::currentState);
    if (!GoHome())
        throw std::runtime_error(fmt::format("the game has been in \"{}\" since step {}, and {} back keys do not "
                                             "lead back to the clinic or the start menu: {}",
                                             where, run.awaySince, backKeysHome, Describe()));
    run.awaySince = -1;
}

Vec2 Monkey::RandomPoint() {
    const Vec2 size = Screen::Size();
    return {run.dice.Range(1.F, size.x - 1), run.dice.Range(1.F, size.y - 1)};
}

} // namespace vetora::monkey
