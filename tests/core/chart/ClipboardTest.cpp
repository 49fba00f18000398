/*
 * Drives the patient chart through its screens, buttons, popups and videos and reads back what it
 * shows. The fixture builds the tables of therapies, diseases and species, the services and the
 * interface; a test then puts a patient in a room with Cat, enters the chart with Open and looks
 * at steps, frames and reward counters. Tests that edit the patient's record by hand call
 * UpdateValues to fill the chart again. Counting, stamping and changes of screen take time, so Run
 * moves the clock before their outcome is read. Started sounds are drained from a capture, and a
 * fake ends videos on demand.
 */
#include "core/chart/Clipboard.h"

#include "core/balancing/Balancing.h"
#include "core/chart/ClipboardStamp.h"
#include "core/chart/VideoButton.h"
#include "core/diseases/Diseases.h"
#include "core/helpers/Helpers.h"
#include "core/patients/AnimalFactory.h"
#include "core/player/PlayerData.h"
#include "core/rewards/RewardData.h"
#include "device/Connectivity.h"
#include "device/Locale.h"
#include "device/Preferences.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Sound.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/Rect.h"
#include "platform/services/OnlineTester.h"
#include "platform/services/Options.h"
#include "store/IngameStore.h"
#include "store/ads/AdManager.h"
#include "support/AnalyticsCapture.h"
#include "support/AudioCapture.h"
#include "support/FakeVideos.h"
#include "support/LogCapture.h"
#include "ui/popups/PopupManager.h"
#include "ui/screens/UIManager.h"
#include "world/ClinicScene.h"

namespace vetora {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

/// The small clinic with the game's real chart, popups, texts, sounds and rewards, and a cat's disease that is
/// examined in the reception, x-rayed, rests in the box, needs a cardiogram that no room offers, and goes home.
class ChartTest : public ClinicScene {
protected:
    ChartTest() : ClinicScene(true) {
        Asset<Template>("loca/services")->Instantiate();
        // The entries are chosen for the cases below: no room of this clinic serves cardio, which
        // makes the cardiogram impossible; stroke has showWhenPassive=false, so it leaves no step
        // behind; the fleas are diagnosed after the first therapy, so before it the rest of the
        // plan is unknown; the ocelot is not free, so it arrives as a guest that must be admitted.
        Build(R"(
            object Core
              instance core/balancing Balancing
              instance core/rewards Rewards
              instance audio/players Players
              Helpers id=helper
              PlayerData id=playerData
              Diseases
                therapyList
                  - id=examination type=examination rooms=reception symbol=items/icons/examination \
                        symbolNegative=items/icons/examination_off
                  - id=xray type=xray rooms=xray symbol=items/icons/xray symbolNegative=items/icons/xray_off
                  - id=wait_short type=wait duration=10 rooms=box symbol=items/icons/wait
                  - id=cardiogram type=cardiogram rooms=cardio symbol=items/icons/cardiogram \
                        symbolNegative=items/icons/cardiogram_off
                  - id=stroke type=care rooms=undef showWhenPassive=false
                  - id=discharge type=discharge rooms=undef symbol=items/icons/discharge \
                        symbolNegative=items/icons/discharge_off
                diseaseList
                  - id=D_flea male=true female=true locaID=DISEASE_D_FLEA diagnosisType=diagnosisAfterFirstTherapy
                    therapies examination xray wait_short cardiogram
                  - id=D_dandruff male=true female=true locaID=DISEASE_D_DANDRUFF
                    therapies stroke
                  - id=H_bruise_back male=true female=true locaID=DISEASE_H_BRUISE_BACK
                    therapies xray
                    symptoms
                      - symptom=underweight phaseFirst=0
                      - symptom=overweight phaseFirst=0
              AnimalFactory id=animalFactory
                animalTypeInfos
                  - storeID=certificate_cat locaID=ANIMAL_CAT certificate=cat family=small_cat free=true
                    diseaseMaterials
                      - none
                    variations
                      - id=cat locaID=ANIMAL_LOOK_cat
                  - storeID=certificate_ocelot locaID=ANIMAL_OCELOT certificate=ocelot family=small_cat free=false
                    diseaseMaterials
                      - none
                    variations
                      - id=ocelot locaID=ANIMAL_LOOK_ocelot
        )");
        Build("object Online\n  OnlineTester");
        Build("object Services\n  instance store/ads Ads");
        Build(R"(
            object Interface
              UIManager popupGroup=Popups/Popups
                states
                  - start id=start isGamestate=true
                  - room id=room
                  - clipboard id=clipboard visibleGroups=Clipboard
                  - discharge id=discharge
              instance ui/chart/chart Clipboard
              instance ui/popups/popups Popups
        )");
        // The groups are initialized by hand here, before the first state is set and decides which
        // of them are visible.
        for (const Ref<UIGroup>& group : UIManager::groups)
            group->Init();
        Helpers::instance->SetSaveData("", 2);
        PlayerData::instance->SetSaveData("", 2);
        UIManager::instance->SetState(UIStateID::room, UIStateStyle::instant);
        Step();
        // The chart brings the game's video service, which has just asked the ad service to start.
        videos.OnInitialized.Raise();
    }

    // Both are static state that would otherwise carry over into the next test.
    ~ChartTest() override {
        Options::playSounds = false;
        OnlineTester::Reset();
    }

    static Clipboard& chart() { return *Clipboard::instance; }

    /// A cat with the disease at that phase in the room, which is the one the player looks into.
    AnimalData& Cat(DiseaseID disease, int phase, std::string_view where, int age = 30,
                    AnimalCertificate certificate = AnimalCertificate::cat) {
        // Edits a copy of the record and hands it back as a whole, so the patient takes over name,
        // phase and purchase together. Only a patient with the cat certificate starts as
        // purchased; an ocelot starts as a guest.
        AnimalData& cat = Patient(AnimalClass::small_cat, certificate);
        AnimalSaveData record = cat.saveData();
        record.name = "Mimi";
        record.age = age;
        record.female = true;
        record.disease = disease;
        record.diseasePhase = phase;
        record.purchased = certificate == AnimalCertificate::cat;
        cat.SetSaveData(record, {});
        // The chart follows Room::selected, so the room gets its patient and is then selected. A
        // later call moves the selection to its own room and leaves earlier patients where they
        // are.
        room(where).SetAnimal(&cat, false);
        Room::selected = &room(where);
        return cat;
    }

    // Goes through the room first, so that the clipboard is entered anew and filled for the
    // selected patient even if it was already open. The Step after each change lets it take
    // effect.
    void Open() {
        UIManager::instance->SetState(UIStateID::room, UIStateStyle::instant);
        Step();
        UIManager::instance->SetState(UIStateID::clipboard, UIStateStyle::instant);
        Step();
    }

    /// The look that each step of the chart was copied from.
    static std::vector<std::string> Looks() {
        std::vector<std::string> looks;
        for (const Ref<ClipboardTherapyStep>& step : chart().steps()) {
            const Object& made = step->GetObject();
            const auto has = [&made](std::string_view part) { return made.Find(part) != nullptr; };
            // A Ring is required in each look, since its sprite tells the plain looks apart.
            const std::string ring = made.Find("Ring")->Require<Image>().GetSprite().Name();
            looks.push_back(has("Check")                 ? "done"
                            : has("Skip")                ? "waitSkipable"
                            : has("Ring/Dial")           ? "wait"
                            : has("Go/Play")             ? "current"
                            : has("Go/Lock")             ? "impossible"
                            : ring.ends_with("ringTodo") ? (step->therapy == TherapyID::undef ? "unknown" : "todo")
                                                         : "passive");
            looks.back() += ":" + NameOf(step->therapy);
        }
        return looks;
    }

    static std::string TextOf(std::string_view path) {
        return chart().GetObject().Find(path)->Require<Text>().GetText();
    }
    static bool Shows(std::string_view path) { return chart().GetObject().Find(path)->IsActive(); }
    static std::string Coins() { return TextOf("Paper/Frames/Rewards/Coins/Value"); }
    // The animator keeps the frame as a float. The tests below meet 1 for the offer of a carer, 2
    // for a referral and 4 for a guest not yet admitted.
    static int FrameState() { return static_cast<int>(chart().bottomAnimator->GetFloat("state")); }

    /// The sounds started since the last call, by the name of their clip.
    std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        // heardVoices outlives the call, so a voice is reported once; a second call straight away
        // returns nothing. Voices of other sounds are passed over but still count as heard.
        for (; heardVoices < output.voices.size(); ++heardVoices)
            for (const std::string type : {"buy", "referral", "reward", "stamp", "page", "button", "healed"})
                if (output.voices[heardVoices].sound == Asset<Sound>("audio/effects/" + type).Share())
                    names.push_back(type);
        return names;
    }

    // Members are constructed before the constructor's body runs, so the captures and fakes are in
    // place when the interface is built.
    AudioCapture output;
    // Index of the first voice that Sounds has not looked at yet.
    std::size_t heardVoices = 0;
    AnalyticsCapture analytics;
    Input input;
    PointerSystem pointerSystem;
    device::Connectivity connectivity;
    FakeVideos videos;
};

TEST_F(ChartTest, TheHeaderTellsAgeWeightSexAndSpecies) {
    // Up to 23 months the age is told in months, from 24 on in years. Halves go to the even
    // number: 30 months are 2.5 years and read 2, while 42 months are 3.5 years and read 4.
    for (const auto& [months, text] : {std::pair{1, "1 month old"},
                                       {23, "23 months old"},
                                       {24, "2 years old"},
                                       {30, "2 years old"},
                                       {42, "4 years old"}}) {
        Cat(DiseaseID::D_flea, 1, "Reception", months);
        Open();
        EXPECT_EQ(TextOf("Paper/Age"), text) << months;
        // Clears the room, so that the next cat of the loop can take it.
        room("Reception").SetAnimal(nullptr, false);
    }
    EXPECT_EQ(TextOf("Paper/Name"), "Mimi");
    EXPECT_EQ(TextOf("Paper/Species/Text"), "Cat");
    EXPECT_TRUE(Shows("Paper/Species/Female"));
    EXPECT_FALSE(Shows("Paper/Species/Male"));
    EXPECT_TRUE(Shows("Paper/Weight/Ok"));
    // The name of the disease is shown because phase 1 lies after the first therapy.
    EXPECT_EQ(TextOf("Paper/Diagnosis/Text"), "Diagnosis: Fleas");

    Cat(DiseaseID::H_bruise_back, 0, "Xray");
    Open();
    // The disease lists both underweight and overweight from phase 0, so both marks show at once
    // and the mark for a good weight gives way.
    EXPECT_TRUE(Shows("Paper/Weight/Low"));
    EXPECT_TRUE(Shows("Paper/Weight/High"));
    EXPECT_FALSE(Shows("Paper/Weight/Ok"));
}

TEST_F(ChartTest, TheStepsShowWhatIsDoneDueAndToComeByTheRowsOfTheTable) {
    // Before the examination only it and an unknown remainder.
    Cat(DiseaseID::D_flea, 0, "Reception");
    Open();
    EXPECT_THAT(Looks(), ElementsAre("current:examination", "unknown:undef"));
    EXPECT_EQ(chart().curMode(), Clipboard::Mode::therapy);

    // The x-ray is due and a room is free; a step without coins adds nothing to collect.
    chart().currentAnimal()->saveData().diseasePhase = 1;
    // The phase is the index into the disease's therapies, so 1 is the x-ray. The next therapy is
    // set along with it because the record is changed behind the patient's back.
    chart().currentAnimal()->nextTherapy = TherapyID::xray;
    // With undef the chart works out the mode itself from the patient; naming a mode forces it, as
    // with discharge further down.
    chart().UpdateValues(Clipboard::Mode::undef);
    EXPECT_THAT(Looks(), ElementsAre("done:examination", "current:xray", "todo:wait_short", "todo:cardiogram",
                                     "todo:discharge"));
    // The x-ray is not done yet and so brings no coins. The reception is no box, so no status
    // rewards come between the base and the examination.
    ASSERT_EQ(chart().collectAssets().size(), 2U) << "the base reward and the examination";
    EXPECT_EQ(chart().collectAssets()[1]->value(), RewardData::GetTherapyCoins(TherapyID::examination));

    // No room can make the cardiogram: the step cannot be done and the patient is referred. Waits that are done
    // are not listed.
    chart().currentAnimal()->saveData().diseasePhase = 3;
    chart().currentAnimal()->nextTherapy = TherapyID::cardiogram;
    chart().UpdateValues(Clipboard::Mode::undef);
    // The cardiogram moves to index 2, since the wait at phase 2 is finished and left out. The
    // discharge is not among the disease's therapies; the chart adds it at the end.
    EXPECT_THAT(Looks(), ElementsAre("done:examination", "done:xray", "impossible:cardiogram", "todo:discharge"));
    EXPECT_EQ(chart().curMode(), Clipboard::Mode::referral);
    EXPECT_EQ(FrameState(), 2);
    EXPECT_EQ(TextOf("Paper/Frames/Referral/Text"), "Your clinic has no free Cardio room yet.");

    chart().UpdateValues(Clipboard::Mode::discharge);
    EXPECT_THAT(Looks(), ElementsAre("done:examination", "done:xray", "passive:cardiogram", "todo:discharge"));
    // On discharge the therapy that was not done turns passive and takes its symbolNegative
    // picture.
    EXPECT_EQ(chart().steps()[2]->image->GetSprite().Name(), "items/icons/cardiogram_off");
    EXPECT_TRUE(Shows("Paper/Portrait/Sent"));
}

TEST_F(ChartTest, AStepThatTheTableLacksIsLeftOutWithAWarning) {
    Cat(DiseaseID::D_flea, 1, "Reception");
    // Empties the slot in the table while the disease still lists the wait. The other steps must
    // keep their places: at phase 1 the x-ray stays the current one.
    Diseases::therapies.at(IndexOf(TherapyID::wait_short)).reset();
    LogCapture log;
    Open();
    EXPECT_THAT(Looks(), ElementsAre("done:examination", "current:xray", "todo:cardiogram", "todo:discharge"));
    EXPECT_THAT(log.warnings, Contains("ClipBoard.UpdateValues: disease has empty step: D_flea"));
}

TEST_F(ChartTest, AWaitIsSkipableInItsBoxWithAVideoAndShowsItsProgressThere) {
    AnimalData& cat = Cat(DiseaseID::D_flea, 2, "CatBox");
    // The rest of the wait equals the full duration of 10 in the table, so no progress has been
    // made yet.
    cat.saveData().statusWait = 10;
    Step();
    Open();
    EXPECT_THAT(Looks(),
                ElementsAre("done:examination", "done:xray", "wait:wait_short", "todo:cardiogram", "todo:discharge"));
    EXPECT_EQ(chart().currentStep(), chart().steps()[2].Get());

    videos.ready = true;
    // With 7.5 of 10 left, a quarter is done: 1 - 7.5/10 = 0.25 is the fill expected below.
    cat.saveData().statusWait = 7.5F;
    chart().UpdateValues(Clipboard::Mode::undef);
    EXPECT_THAT(Looks()[2], "waitSkipable:wait_short");
    // The fill is read after a frame has passed, not straight after UpdateValues.
    Step();
    EXPECT_FLOAT_EQ(chart().currentStep()->fillImage->FillAmount(), .25F);

    // From another room it is a plain current step, with no progress to show.
    room("Xray").SetAnimal(&cat, false);
    // The patient is the same and still waiting; what changes the look is that the selected room
    // is no longer its box.
    Room::selected = &room("Xray");
    chart().UpdateValues(Clipboard::Mode::undef);
    EXPECT_THAT(Looks()[2], "current:wait_short");
    EXPECT_FALSE(chart().currentStep());
}

TEST_F(ChartTest, APatientWhoseDiseaseIsUnknownShowsNoStepsAndCanBeReferred) {
    // The patient's own record tells of the missing disease; the chart reads nothing that is not there.
    LogCapture log;
    Cat(DiseaseID::D_acne, 0, "Reception");
    Open();
    EXPECT_THAT(Looks(), IsEmpty());
    EXPECT_EQ(chart().curMode(), Clipboard::Mode::referral);
    EXPECT_EQ(TextOf("Paper/Diagnosis/Text"), "");

    chart().OnButton("referral");
    EXPECT_EQ(chart().curMode(), Clipboard::Mode::discharge);
    // The first press adds up the rewards, the second one stamps, and the change to the discharge
    // screen follows within the two seconds.
    chart().OnButton("collect");
    chart().OnButton("collect");
    Run(2);
    EXPECT_EQ(UIManager::currentState, UIStateID::discharge);
    // No therapy could be listed and the reception gives no status rewards, so the base is all
    // that is paid.
    EXPECT_EQ(Coins(), std::to_string(RewardData::GetCoins(RewardOrigin::animalDischargeReferralBase)));
    // Errors about the missing disease are expected from the table; one from the chart itself
    // would fail here.
    for (const std::string& error : log.errors)
        EXPECT_THAT(error, testing::StartsWith("Diseases."));
}

TEST_F(ChartTest, OnlyAPatientWithABoxHasItsStatusAndItsStatusRewards) {
    Cat(DiseaseID::D_flea, 1, "Reception");
    Open();
    EXPECT_FALSE(Shows("Paper/Status"));
    EXPECT_EQ(chart().collectAssets().front()->value(),
              RewardData::GetCoins(RewardOrigin::animalDischargeReferralBase));
    EXPECT_EQ(chart().collectAssets().size(), 2U);

    AnimalData& boxed = Cat(DiseaseID::D_flea, 1, "CatBox");
    Open();
    EXPECT_TRUE(Shows("Paper/Status"));
    // The base, the examination and four status rewards that come with a box.
    EXPECT_EQ(chart().collectAssets().size(), 6U);
    // The status rewards are placed straight after the base, so index 1 is the condition and no
    // longer the examination.
    EXPECT_EQ(chart().collectAssets()[1]->value(), boxed.GetReportData().coinsCondition);
    EXPECT_EQ(FrameState(), 1) << "the offer of a carer";
}

TEST_F(ChartTest, TheBoardLeavesTheLevelAndTheCountersInSightAtEveryWidth) {
    Object& hud = Build("object hud\n  instance ui/ingame/hud");
    hud.Find("Hud/Offers")->SetActive(false);
    // The counters' screen comes in, once it has started, as it does beside the chart. Once in, it counts a session,
    // and finds no news in this small world.
    const device::Preferences preferences;
    const LogCapture log;
    Step();
    hud.Find("Hud")->Require<Animator>().SetBool("show", true);
    Cat(DiseaseID::D_flea, 1, "CatBox");
    Open();
    const auto bounds = [](const Object& object) { return object.Require<Rect>().ScreenBounds(); };
    // At a height of 720 these widths are 4:3, 16:9 and 21:9, from narrow to wide.
    for (const float width : {960.F, 1280.F, 1680.F}) {
        screen.Resize(static_cast<int>(width), 720);
        // A second passes after the resize, so that the bounds are read from a settled layout.
        Run(1);
        for (const char* part : {"Board", "Board/Clip", "Board/Info", "Board/Close"}) {
            const Box2 board = bounds(*chart().GetObject().Find(part));
            EXPECT_GE(board.min.x, 0) << part << " at " << width;
            EXPECT_LE(board.max.x, width) << part << " at " << width;
            EXPECT_GE(board.min.y, 0) << part << " at " << width;
            // The icons are checked besides their counters, because a child may reach beyond the
            // bounds of its parent.
            for (const char* top : {"Level/Star", "Level/Bar", "Display/Coins", "Display/Coins/Icon",
                                    "Display/Diamonds", "Display/Diamonds/Icon"})
                EXPECT_TRUE(board.Intersection(bounds(*hud.Find(top))).IsEmpty())
                    << part << " over " << top << " at " << width;
        }
    }
}

TEST_F(ChartTest, AGuestOfABoughtSpeciesIsAdmittedAndOneOfAnotherIsOffered) {
    AnimalData& cat = Cat(DiseaseID::D_flea, 1, "Reception");
    // Takes the purchase back although the species is owned; entering the chart is what must
    // restore it, without any button.
    cat.SetPurchased(false);
    Open();
    EXPECT_TRUE(cat.purchased());
    EXPECT_EQ(chart().curMode(), Clipboard::Mode::therapy);

    AnimalData& ocelot = Cat(DiseaseID::D_flea, 1, "Xray", 30, AnimalCertificate::ocelot);
    Open();
    EXPECT_FALSE(ocelot.purchased());
    EXPECT_EQ(chart().curMode(), Clipboard::Mode::unpurchased);
    EXPECT_EQ(FrameState(), 4);
    // The x-ray is due and its room exists, yet it stays passive until the guest is admitted.
    EXPECT_THAT(Looks(), ElementsAre("done:examination", "passive:xray", "todo:wait_short", "todo:cardiogram",
                                     "todo:discharge"));

    // Without diamonds nothing changes; with them the guest is admitted.
    Store::IngameStore::diamonds = 0;
    chart().OnButton("new_animal");
    EXPECT_FALSE(ocelot.purchased());
    Store::IngameStore::diamonds = 10;
    chart().OnButton("new_animal");
    EXPECT_TRUE(ocelot.purchased());
    // The price comes from the balancing, so the expectation follows it as long as it does not
    // exceed the 10 diamonds given.
    EXPECT_EQ(Store::IngameStore::diamonds, 10 - Balancing::DiamondsNewAnimal());
    EXPECT_EQ(chart().curMode(), Clipboard::Mode::therapy);
}

TEST_F(ChartTest, ButtonsDoNothingAtAllUnlessTheChartShowsTheSelectedPatient) {
    // Sounds must be on, or the silence expected at the end would prove nothing.
    Options::playSounds = true;
    Cat(DiseaseID::D_flea, 1, "Reception");
    Open();
    // Drops what was heard while the chart opened.
    Sounds();
    chart().OnButton("");
    // A standard change takes time, unlike an instant one, so the press below comes while the
    // chart is on its way out.
    UIManager::instance->SetState(UIStateID::room, UIStateStyle::standard);
    chart().OnButton("referral");
    Room::selected = nullptr;
    chart().OnButton("collect");
    // Not even the click of a button is heard, so the presses are turned away before the chart
    // reacts at all.
    EXPECT_THAT(Sounds(), IsEmpty());
    EXPECT_EQ(chart().curMode(), Clipboard::Mode::therapy);
}

TEST_F(ChartTest, TappingAStepOrTheMissingRoomWhenNoneIsLeftToBuyKeepsTheViewAndLogsNothing) {
    // Every cat box is bought and no cardio room exists at all.
    AnimalData& cat = Cat(DiseaseID::D_flea, 3, "CatBox");
    cat.nextTherapy = TherapyID::cardiogram;
    Open();
    LogCapture log;
    // At phase 3 this taps done steps, the impossible cardiogram and the discharge still to come.
    for (const Ref<ClipboardTherapyStep>& step : chart().steps())
        chart().OnStep(step.Get());
    chart().OnButton("room_required");
    Step();
    EXPECT_THAT(log.errors, IsEmpty());
    // The selected room stands for the view: no tap may have moved the player elsewhere.
    EXPECT_EQ(Room::selected.Get(), &room("CatBox"));
}

TEST_F(ChartTest, TheRewardsAreCountedOneByOneAndCollectHurriesThenStamps) {
    Options::playSounds = true;
    Cat(DiseaseID::D_dandruff, 1, "CatBox");
    Open();
    // At phase 1 the single therapy of this disease is behind the patient, so the therapy button
    // leads on to the discharge.
    chart().OnButton("therapy");
    EXPECT_EQ(chart().curMode(), Clipboard::Mode::discharge);
    ASSERT_EQ(chart().collectAssets().size(), 5U) << "the base and four status rewards; strokes are not listed";
    // totals[n] is the sum after n rewards, starting with 0 for none, so totals[5] is the full
    // amount.
    std::vector<int> totals{0};
    for (const Ref<ClipboardCollectObject>& reward : chart().collectAssets())
        totals.push_back(totals.back() + reward->value());
    EXPECT_THAT(Sounds(), ElementsAre("healed", "button"));

    // Brackets the first reward between 0.95 and 1.05 seconds. Half a second later, at 1.55, the
    // second one is in and the third is not.
    Run(.95F);
    EXPECT_EQ(Coins(), "0");
    Run(.1F);
    EXPECT_EQ(Coins(), std::to_string(totals[1]));
    EXPECT_THAT(Sounds(), ElementsAre("reward"));
    Run(.5F);
    EXPECT_EQ(Coins(), std::to_string(totals[2]));
    EXPECT_THAT(Sounds(), ElementsAre("reward"));

    // Collect adds the rest at once, and then stamps; while the stamp falls it does nothing more.
    chart().OnButton("collect");
    // All that was left is in at once, the three rewards from totals[2] to totals[5].
    EXPECT_EQ(Coins(), std::to_string(totals[5]));
    EXPECT_THAT(chart().collectAssets(), IsEmpty());
    // The three remaining rewards share a single sound, which comes before that of the button.
    EXPECT_THAT(Sounds(), ElementsAre("reward", "button"));
    chart().OnButton("collect");
    EXPECT_TRUE(chart().stamp->isActive());
    chart().OnButton("collect");
    Run(.2F);
    // The stamp is still falling after 0.2 seconds, so the screen has not changed.
    EXPECT_EQ(UIManager::currentState, UIStateID::clipboard);
    Run(1);
    EXPECT_FALSE(chart().stamp->isActive());
    // The change has been ordered but is not complete, so the discharge is still the next state
    // and not the current one.
    EXPECT_EQ(UIManager::nextState, UIStateID::discharge);
    EXPECT_EQ(chart().coinsReward(), totals[5]);
    // Two presses came after the last reading: the one that started the stamp and the one that had
    // no effect beyond its click.
    EXPECT_THAT(Sounds(), ElementsAre("button", "button", "stamp"));
}

TEST_F(ChartTest, RewardsLeftWhenTheChartHidesAreAddedAtOnce) {
    Cat(DiseaseID::D_dandruff, 1, "CatBox");
    Open();
    chart().OnButton("therapy");
    // The sum is taken before any time passes, because counted rewards leave the list.
    const int total = [] {
        int sum = 0;
        for (const Ref<ClipboardCollectObject>& reward : chart().collectAssets())
            sum += reward->value();
        return sum;
    }();
    // Long enough for the first reward to be counted, so the rest must be added on leaving without
    // paying the first one twice.
    Run(1.1F);
    UIManager::instance->SetState(UIStateID::room, UIStateStyle::standard);
    Run(.5F);
    EXPECT_EQ(chart().coinsReward(), total);
}

TEST_F(ChartTest, BackDuringTheStampPaysAtOnceAndTheDischargeFollows) {
    Cat(DiseaseID::D_dandruff, 1, "Reception");
    Open();
    chart().OnButton("therapy");
    // The first press finishes the counting and the second starts the stamp.
    chart().OnButton("collect");
    chart().OnButton("collect");
    ASSERT_TRUE(chart().stamp->isActive());
    // True tells the caller that the chart has dealt with the back key. The stamp is cut short,
    // but its outcome, the discharge, is kept.
    EXPECT_TRUE(Clipboard::OnBack());
    EXPECT_FALSE(chart().stamp->isActive());
    EXPECT_EQ(UIManager::nextState, UIStateID::discharge);
    Run(2);
    EXPECT_EQ(UIManager::currentState, UIStateID::discharge);
}

TEST_F(ChartTest, HiringTheCarerSoundsOnlyWhenItWorks) {
    Options::playSounds = true;
    Cat(DiseaseID::D_flea, 1, "CatBox");
    Open();
    // Hiring goes through a popup, so pressing the helper button needs a "yes" before anything is
    // bought.
    const auto hire = [] {
        chart().OnButton("helper");
        PopupManager::instance->OnButton("yes");
    };
    Store::IngameStore::diamonds = 0;
    hire();
    EXPECT_THAT(Sounds(), Not(Contains("buy"))) << "no diamonds, no carer";
    // A negative id means that no patient has a carer.
    EXPECT_LT(Helpers::instance->helperAnimalID(), 0);
    // Leaves a second for the popups of the failed try to go before the next one opens.
    Run(1);
    Store::IngameStore::diamonds = 50;
    hire();
    EXPECT_THAT(Sounds(), Contains("buy"));
    EXPECT_EQ(Helpers::instance->helperAnimalID(), chart().currentAnimal()->id());
    // The frame swaps the offer for the carer's presence after a Step, not within the press.
    Step();
    EXPECT_TRUE(Shows("Paper/Frames/Helper/Here"));
    EXPECT_FALSE(Shows("Paper/Frames/Helper/Offer"));
}

/// The chart with a video ready.
class ChartVideos : public ChartTest {
protected:
    ChartVideos() {
        // The base fixture is complete by now, so the video becomes ready for a chart that already
        // exists; the Step lets that be noticed.
        videos.ready = true;
        Step();
    }

    static VideoButton& Button(std::string_view path) { return chart().GetObject().Find(path)->Require<VideoButton>(); }
};

TEST_F(ChartVideos, AVideoButtonShowsTheOneFaceThatFits) {
    Cat(DiseaseID::D_dandruff, 1, "Reception");
    Open();
    chart().OnButton("therapy");
    Step();
    VideoButton& button = Button("Paper/Frames/Rewards/Video");
    // Reads the faces in the order available, offline, no video. At most one of them is on in each
    // state below.
    const auto faces = [&button] {
        return std::vector{button.objVideoAvailable->IsActiveSelf(), button.objVideoOffline->IsActiveSelf(),
                           button.objVideoNoVideo->IsActiveSelf()};
    };
    button.Show(false);
    EXPECT_THAT(faces(), ElementsAre(false, false, false));
    button.Show(true);
    EXPECT_THAT(faces(), ElementsAre(true, false, false));
    videos.ready = false;
    Step();
    EXPECT_THAT(faces(), ElementsAre(false, false, true));
    // The video is still not ready, so this shows that being offline takes precedence over having
    // no video.
    connectivity.SetOnline(false);
    Step(2);
    EXPECT_THAT(faces(), ElementsAre(false, true, false));

    LogCapture log;
    button.OnFace("elsewhere");
    // The new target has no component that takes videos, so even a press on the right face ends in
    // a message and starts nothing.
    button.target = chart().GetObject().Find("Paper");
    button.OnFace("available");
    EXPECT_THAT(log.information, ElementsAre("VideoButton.OnButton: invalid object!",
                                             "VideoButton.OnButton: Paper has no component of type IVideoTarget!"));
    EXPECT_THAT(videos.shows, IsEmpty());
}

TEST_F(ChartVideos, TheBonusVideoPaysDiamondsAndItsButtonComesBackWhenTheVideoIsClosedEarly) {
    Cat(DiseaseID::D_dandruff, 1, "Reception");
    Open();
    chart().OnButton("therapy");
    VideoButton& button = Button("Paper/Frames/Rewards/Video");
    ASSERT_TRUE(button.show);
    // The press hides the button while its video runs and hurries the counting, so no reward is
    // left open when the video ends.
    button.OnFace("available");
    EXPECT_FALSE(button.show);
    EXPECT_THAT(chart().collectAssets(), IsEmpty()) << "the rewards are counted at once";
    ASSERT_EQ(videos.shows.size(), 1U);

    // Closing early pays nothing and brings the button back, so the same offer can be taken again.
    videos.CloseEarly(videos.shows.back());
    EXPECT_TRUE(button.show);
    EXPECT_EQ(chart().diamondsReward(), 0);

    button.OnFace("available");
    videos.WatchToTheEnd(videos.shows.back());
    EXPECT_FALSE(button.show);
    EXPECT_EQ(chart().diamondsReward(), RewardData::GetDiamonds(RewardOrigin::dischargeVideo));
    EXPECT_EQ(TextOf("Paper/Frames/Rewards/Diamonds/Value"), std::to_string(chart().diamondsReward()));
    // The patient's id is remembered with the payment, which marks this bonus as taken.
    EXPECT_EQ(PlayerData::lastVideoAnimal(), chart().currentAnimal()->id());

    // Once paid, a fill shows the diamonds from the start and offers no second video.
    chart().UpdateValues(Clipboard::Mode::discharge);
    EXPECT_EQ(chart().diamondsReward(), RewardData::GetDiamonds(RewardOrigin::dischargeVideo));
    EXPECT_FALSE(button.show);
}

TEST_F(ChartVideos, AGuestIsAdmittedByAVideoAndOtherPressesAreIgnoredOrRefused) {
    AnimalData& ocelot = Cat(DiseaseID::D_flea, 1, "Reception", 30, AnimalCertificate::ocelot);
    Open();
    // The press names a valid purpose, but the state of the button alone is enough to ignore it.
    chart().OnVideoButton(VideoButtonState::notAvailable, "unpurchased_animal");
    EXPECT_THAT(videos.shows, IsEmpty());
    {
        // The capture ends with this block, so the video below runs outside it.
        LogCapture log;
        chart().OnVideoButton(VideoButtonState::active, "");
        EXPECT_THAT(log.errors, ElementsAre("Clipboard.OnVideoButton: param is empty!"));
    }
    // This time the press comes through the button itself, which hands its state and its purpose
    // to the chart.
    Button("Paper/Frames/Guest/Video").OnFace("available");
    videos.WatchToTheEnd(videos.shows.back());
    EXPECT_TRUE(ocelot.purchased());
    EXPECT_EQ(chart().curMode(), Clipboard::Mode::therapy);
}

TEST_F(ChartVideos, AWaitIsSkippedOnlyByAVideoWatchedToTheEnd) {
    AnimalData& cat = Cat(DiseaseID::D_flea, 2, "CatBox");
    cat.saveData().statusWait = 10;
    Open();
    // Skipping asks first: "no" ends it without a video, and "yes" starts one.
    chart().OnButton("skip");
    ASSERT_TRUE(PopupManager::instance->IsPopupOpen());
    PopupManager::instance->OnButton("no");
    EXPECT_THAT(videos.shows, IsEmpty());
    Run(1);

    chart().OnButton("skip");
    PopupManager::instance->OnButton("yes");
    ASSERT_EQ(videos.shows.size(), 1U);
    videos.CloseEarly(videos.shows.back());
    // A video closed early leaves the wait in place as the next therapy.
    EXPECT_EQ(cat.nextTherapy, TherapyID::wait_short);

    chart().OnButton("skip");
    Run(1);
    PopupManager::instance->OnButton("yes");
    videos.WatchToTheEnd(videos.shows.back());
    EXPECT_EQ(cat.nextTherapy, TherapyID::cardiogram);
    // The finished wait drops out of the list, so the cardiogram moves up to index 2; with no
    // cardio room in the clinic it is impossible.
    EXPECT_THAT(Looks()[2], "impossible:cardiogram");
}

} // namespace
} // namespace vetora
