/*
 * Tests the tables of therapies and diseases and the questions the game asks of them: which step a
 * phase has, which symptoms show, when the diagnosis is known, which rooms are needed and what the
 * steps pay. Most tests build the small clinic text through BuildClinic and then call the static
 * functions of Diseases, which read the tables filled during that build. ClinicContentTest asks
 * the same functions about the game's content instead. Further tests cover the content check,
 * which must reject unplayable diseases, and the sharing of symptom materials.
 */
#include "core/diseases/Diseases.h"

#include "app/Components.h"
#include "core/diseases/DiseaseMaterialManager.h"
#include "core/session/Game.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Object.h"
#include "minigames/MinigameManager.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"
#include "world/rooms/Room.h"

#include <fmt/format.h>

namespace vetora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Three steps of which one waits, a disease without steps, and a few therapies with the rooms of their kind.
constexpr std::string_view clinic = R"(
    object diseases
      Diseases id=diseases
        therapyList
          - editorID=exam id=examination type=examination rooms=examination symbol=exam
          - id=wait_short type=wait rooms=box duration=30 symbol=clock
          - id=xray type=xray rooms=xray symbol=xray
          - id=stroke type=care rooms=undef symbol=hand
          - id=discharge type=discharge rooms=undef
          - id=xray type=wait rooms=box
        diseaseList
          - editorID=break id=H_fracture_fore male=true therapies=examination,xray,wait_short diagnosisType=diagnosisAfterTherapy2
            positions
              - leg_fore item=magnifier
              - leg_fore item=stethoscope
              - chest
            symptoms
              - symptom=animation_hurt
              - symptom=xray_fracture_fore phaseFirst=2
              - symptom=mesh_cast_fore phaseFirst=1 phaseLast=1
              - symptom=animation_hurt phaseFirst=5 phaseLast=5
          - id=P_cardiogram diagnosisType=preventive therapies=examination,stroke
          - id=D_flea
          - id=D_acne editorID=spots therapies=examination,vaccination
          - id=H_fracture_fore editorID=again therapies=stroke
)";

// Registers components and icons but builds no scene, so a test can add other objects first or do
// without the clinic.
class DiseasesTest : public SceneTest {
protected:
    DiseasesTest() {
        RegisterCoreComponents(registry);
        // Four of the icons are named by the therapies of the clinic text. The fifth, "old", only
        // serves as a leftover entry in the coin test.
        for (const char* icon : {"exam", "clock", "xray", "hand", "old"})
            resources.Add(icon, Sprite::assetKind, "");
    }

    void BuildClinic() {
        // Captures only the messages of the build. The capture ends with this function, so a test
        // can open its own afterwards and see nothing but what its calls log.
        const LogCapture log;
        Build(clinic);
        buildLog = log.errors;
    }

    std::vector<std::string> buildLog;
};

// The clinic text repeats the therapy xray and the disease H_fracture_fore and lets D_acne name a
// vaccination that is not in the list. Each of the three is logged, therapies before diseases, and
// the build goes on.
TEST_F(DiseasesTest, TheTablesKeepTheFirstOfEachIdAndNameWhatIsUndefined) {
    BuildClinic();
    EXPECT_THAT(buildLog, ElementsAre("Diseases.Awake - TherapyID already set: xray",
                                      "disease D_acne(spots) uses undefined therapy vaccination",
                                      "Diseases.Awake - DiseaseID already set: H_fracture_fore"));
    // The second xray entry is of type wait, so the type xray shows that the first entry was kept.
    EXPECT_EQ(Diseases::GetType(TherapyID::xray), TherapyType::xray);
    EXPECT_EQ(Diseases::GetType(TherapyID::wash), TherapyType::undef);
    EXPECT_FALSE(Diseases::Exists(TherapyID::wash));
    EXPECT_TRUE(Diseases::Exists(TherapyID::stroke));
    EXPECT_EQ(Diseases::GetDisease(DiseaseID::H_fracture_fore)->editorID, "break");
    EXPECT_EQ(Diseases::GetDisease(DiseaseID::H_fracture_fore)->GetEditorName(), "H_fracture_fore(break)");
}

// Phases count from 0 through the therapies, and the phase right after the last one is the
// discharge. The fracture has three therapies, so phases 0 to 2 are its steps and 3 goes home;
// D_flea has none and goes home at 0.
TEST_F(DiseasesTest, EachPhaseHasItsStepAndTheLastGoesHome) {
    BuildClinic();
    // Reads through the result without a check, so it may only be used for phases that have a
    // defined step. The null results are tested by direct calls below.
    const auto step = [](DiseaseID id, int phase) { return Diseases::GetTherapy(id, phase)->id; };
    EXPECT_EQ(step(DiseaseID::H_fracture_fore, 0), TherapyID::examination);
    EXPECT_EQ(step(DiseaseID::H_fracture_fore, 2), TherapyID::wait_short);
    EXPECT_EQ(step(DiseaseID::H_fracture_fore, 3), TherapyID::discharge);
    EXPECT_EQ(step(DiseaseID::D_flea, 0), TherapyID::discharge);
    EXPECT_EQ(Diseases::GetNumPhases(DiseaseID::H_fracture_fore), 3);
    EXPECT_EQ(Diseases::GetNumPhases(DiseaseID::D_flea), 0);

    const LogCapture log;
    EXPECT_EQ(Diseases::GetTherapy(DiseaseID::I_flu, 0), nullptr);
    // An unknown disease gives -1, which keeps it apart from D_flea with its 0 steps. GetNumPhases
    // logs the same line as GetTherapy, hence the repeated message in the list.
    EXPECT_EQ(Diseases::GetNumPhases(DiseaseID::I_flu), -1);
    // D_acne stays in the table although its second therapy is undefined; the missing step shows
    // up as null only when its phase is asked for.
    EXPECT_EQ(Diseases::GetTherapy(DiseaseID::D_acne, 1), nullptr);
    EXPECT_EQ(Diseases::GetTherapy(DiseaseID::D_acne, -1), nullptr);
    EXPECT_THAT(log.errors,
                ElementsAre("Diseases.GetTherapy() - not defined: I_flu", "Diseases.GetTherapy() - not defined: I_flu",
                            "Diseases.GetTherapy() - therapy not defined: vaccination",
                            "Diseases.GetTherapy() - phase out of range: D_acne -1"));
}

TEST_F(DiseasesTest, WaitStepsMakeAnInpatientAndEveryStepNamesItsRoomOnce) {
    BuildClinic();
    const DiseaseInfo& fracture = *Diseases::GetDisease(DiseaseID::H_fracture_fore);
    EXPECT_TRUE(fracture.inpatient);
    // The rooms come in the order of the steps, the box being added by wait_short.
    EXPECT_THAT(fracture.GetRequiredRooms(), ElementsAre(RoomType::examination, RoomType::xray, RoomType::box));
    const DiseaseInfo& checkUp = *Diseases::GetDisease(DiseaseID::P_cardiogram);
    EXPECT_FALSE(checkUp.inpatient);
    // The stroke step may happen anywhere, and its undef is listed like a room.
    EXPECT_THAT(checkUp.GetRequiredRooms(), ElementsAre(RoomType::examination, RoomType::undef));

    const std::vector<RoomType> starting{RoomType::examination, RoomType::box};
    // The list of starting rooms holds no undef, yet the check-up passes, so a step that may
    // happen anywhere demands no room.
    EXPECT_TRUE(checkUp.NeedsOnly(starting));
    // Offering every room the fracture lists is not enough to make this true, so the result must
    // not be read as a plain comparison of the two room lists.
    EXPECT_FALSE(fracture.NeedsOnly(std::vector{RoomType::examination, RoomType::xray, RoomType::box}));
    EXPECT_FALSE(checkUp.NeedsOnly({}));
}

// A symptom shows from phaseFirst up to and including phaseLast, and without phaseLast it stays.
// The cast with 1 and 1 shows in phase 1 only, while xray_fracture_fore with phaseFirst 2 is still
// there in phase 5.
TEST_F(DiseasesTest, SymptomsShowInTheirWindowOfPhases) {
    BuildClinic();
    const auto shown = [](int phase) { return Diseases::GetSymptoms(DiseaseID::H_fracture_fore, phase); };
    EXPECT_THAT(shown(0), ElementsAre(Symptom::animation_hurt));
    EXPECT_THAT(shown(1), ElementsAre(Symptom::animation_hurt, Symptom::mesh_cast_fore));
    EXPECT_THAT(shown(2), ElementsAre(Symptom::animation_hurt, Symptom::xray_fracture_fore));
    // Entries are neither merged nor sorted: animation_hurt has one entry without limits and one
    // for phase 5, so it appears twice here, in the order of the text.
    EXPECT_THAT(shown(5), ElementsAre(Symptom::animation_hurt, Symptom::xray_fracture_fore, Symptom::animation_hurt));

    const DiseaseInfo& fracture = *Diseases::GetDisease(DiseaseID::H_fracture_fore);
    EXPECT_TRUE(fracture.HasSymptom(Symptom::mesh_cast_fore, 1));
    EXPECT_FALSE(fracture.HasSymptom(Symptom::mesh_cast_fore, 2));
    // For a symptom with two entries HasSymptom cannot stand in for GetSymptoms: the first entry
    // of animation_hurt has no limits, and still the answer for phase 3 is false.
    EXPECT_FALSE(fracture.HasSymptom(Symptom::animation_hurt, 3));
    EXPECT_FALSE(fracture.HasSymptom(Symptom::mesh_snot, 0));

    const LogCapture log;
    EXPECT_THAT(Diseases::GetSymptoms(DiseaseID::I_flu, 0), IsEmpty());
    // The message is compared letter for letter, so its wording here and in Diseases can only
    // change together.
    EXPECT_THAT(log.errors, ElementsAre("Diseases.GetSymtoms() - cound not find disease: I_flu"));
}

TEST_F(DiseasesTest, TheExaminationFindsTheFirstEntryOfAPosition) {
    BuildClinic();
    const DiseaseInfo& fracture = *Diseases::GetDisease(DiseaseID::H_fracture_fore);
    // leg_fore is entered twice, first with the magnifier and then with the stethoscope; the first
    // entry wins.
    EXPECT_EQ(fracture.GetItemForPosition(AnimalObjectPosition::leg_fore), ItemType::magnifier);
    // The chest has an entry without an item and the ear has no entry at all. Both give none, so
    // the item alone does not tell whether a position is listed.
    EXPECT_EQ(fracture.GetItemForPosition(AnimalObjectPosition::chest), ItemType::none);
    EXPECT_EQ(fracture.GetItemForPosition(AnimalObjectPosition::ear), ItemType::none);
    EXPECT_FALSE(fracture.GetExaminationSuccessPrefab(AnimalObjectPosition::ear));
}

// The fracture has diagnosisAfterTherapy2, so phase 1 is too early and phase 2 is enough. A
// preventive visit never reaches a diagnosis here, not even in phase 9.
TEST_F(DiseasesTest, TheDiagnosisIsFoundAfterItsStepsOrDuringTheExamination) {
    BuildClinic();
    EXPECT_FALSE(Diseases::DiagnosisFound(DiseaseID::H_fracture_fore, 1));
    EXPECT_TRUE(Diseases::DiagnosisFound(DiseaseID::H_fracture_fore, 2));
    EXPECT_FALSE(Diseases::DiagnosisFound(DiseaseID::P_cardiogram, 9));
    EXPECT_TRUE(Diseases::IsPreventive(DiseaseID::P_cardiogram));
    EXPECT_FALSE(Diseases::IsPreventive(DiseaseID::H_fracture_fore));
    EXPECT_FALSE(Diseases::IsPreventive(DiseaseID::I_flu));

    Object& game = Build("object minigame");
    IMinigame& running = game.Add<IMinigame>();
    MinigameManager::activeGame = &running;
    // Phase 1 is asked again with a game running. An xray game changes nothing, but an examination
    // game makes the diagnosis known ahead of its phase.
    running.therapy = TherapyID::xray;
    EXPECT_FALSE(Diseases::DiagnosisFound(DiseaseID::H_fracture_fore, 1));
    running.therapy = TherapyID::examination;
    EXPECT_TRUE(Diseases::DiagnosisFound(DiseaseID::H_fracture_fore, 1));
    EXPECT_FALSE(Diseases::DiagnosisFound(DiseaseID::P_cardiogram, 1));

    const LogCapture log;
    EXPECT_FALSE(Diseases::DiagnosisFound(DiseaseID::I_flu, 3));
    // Gives a fallback text without logging, so the single error below comes from the
    // DiagnosisFound call.
    EXPECT_EQ(Diseases::GetDiagnosisString(DiseaseID::I_flu, 3), "UNKNOWN");
    EXPECT_THAT(log.errors, ElementsAre("Diseases.DiagnosisFound() - not defined: I_flu"));
}

// Builds its scene from content entries instead of the clinic text, so these tests fail when the
// content changes in a way they do not expect.
class ClinicContentTest : public SceneTest {
protected:
    ClinicContentTest() : SceneTest(true) {
        RegisterPlatformComponents(registry);
        RegisterCoreComponents(registry);
        Build(R"(
            object clinic
              instance loca/services
              instance diseases/diseases
        )");
    }
};

// The prefix follows the state of the diagnosis: D_flea turns from suspected to diagnosed between
// phases 0 and 1, while I_pneumonia is still suspected in phase 1. A preventive visit gets a
// prefix of its own.
TEST_F(ClinicContentTest, TheChartLineNamesTheDiseaseAsDiagnosisOrSuspicion) {
    EXPECT_EQ(Diseases::GetDiagnosisString(DiseaseID::D_flea, 0), "Suspected: Fleas");
    EXPECT_EQ(Diseases::GetDiagnosisString(DiseaseID::D_flea, 1), "Diagnosis: Fleas");
    EXPECT_EQ(Diseases::GetDiagnosisString(DiseaseID::I_pneumonia, 1), "Suspected: Pneumonia");
    EXPECT_EQ(Diseases::GetDiagnosisString(DiseaseID::P_vaccination, 3), "Check-up: Vaccination");
}

// Works in both directions: a therapy added to the enum without content fails, and so does content
// for one of the four excluded values.
TEST_F(ClinicContentTest, EveryTherapyAndEveryRealDiseaseIsDefined) {
    for (const TherapyID id : EnumValues<TherapyID>())
        EXPECT_EQ(Diseases::Exists(id),
                  id != TherapyID::undef && id != TherapyID::UNUSED && id != TherapyID::TEST && id != TherapyID::COUNT)
            << NameOf(id);
    int defined = 0;
    // Diseases without an entry are skipped, so a missing one is noticed only through the count at
    // the end.
    for (const DiseaseID id : EnumValues<DiseaseID>())
        if (const DiseaseInfo* disease = Diseases::GetDisease(id)) {
            ++defined;
            EXPECT_FALSE(NameOf(id).starts_with("UNUSED") || NameOf(id).starts_with("dummy")) << NameOf(id);
            EXPECT_TRUE(disease->male && disease->female) << NameOf(id);
        }
    // Has to be adjusted whenever a disease is added to or removed from the content.
    EXPECT_EQ(defined, 49);
}

// Passing null for the room means being in no room. The entry undef allows everything, none allows
// only null, and in a longer list one fitting entry is enough.
TEST_F(DiseasesTest, RoomsDecideWhereAStepMayBeDone) {
    registry.Add<Room>("Room");
    // The room type follows from decoType, which is why this room passes as xray and the next one
    // as box.
    Room& xrayRoom = Build("object place\n  Room decoType=furnitureXrayroom").Require<Room>();
    Room& box = Build("object box\n  Room decoType=furnitureBox").Require<Room>();

    const Therapy anywhere{.rooms = {RoomType::undef}};
    const Therapy outside{.rooms = {RoomType::none}};
    const Therapy xray{.rooms = {RoomType::xray, RoomType::none}};
    EXPECT_TRUE(anywhere.CheckRoom(nullptr));
    EXPECT_TRUE(anywhere.CheckRoom(&box));
    EXPECT_TRUE(outside.CheckRoom(nullptr));
    EXPECT_FALSE(outside.CheckRoom(&box));
    EXPECT_TRUE(xray.CheckRoom(&xrayRoom));
    EXPECT_TRUE(xray.CheckRoom(nullptr));
    EXPECT_FALSE(xray.CheckRoom(&box));

    // For a step that may happen anywhere the answer is the type of the room passed in. Otherwise
    // it is the first listed room, so the xray step names xray even when asked from the box.
    EXPECT_EQ(anywhere.GetRoom(&box), RoomType::box);
    EXPECT_EQ(anywhere.GetRoom(nullptr), RoomType::undef);
    EXPECT_EQ(xray.GetRoom(&box), RoomType::xray);
    EXPECT_EQ(Therapy().GetRoom(&box), RoomType::undef);

    const LogCapture log;
    // An empty list is not the same as undef: it refuses the room and logs an error.
    EXPECT_FALSE(Therapy().CheckRoom(&box));
    EXPECT_THAT(log.errors, ElementsAre("MinigameInfo.CheckCurrentRoom: no rooms defined!"));
}

// A therapy without its own reward pays the amount given for undef. The fracture pays 5 for the
// examination, 15 for the xray and 5 for the wait, 25 in all.
TEST_F(DiseasesTest, TheStepsDoneSoFarPayTheirCoins) {
    Build(R"(
        object rewards
          RewardData
            therapyRewards
              - undef 5
              - xray 15
    )");
    BuildClinic();
    // Filled beforehand to show that the call clears both lists, even when no step is done and
    // nothing is added.
    std::vector<Asset<Sprite>> icons{Asset<Sprite>("old")};
    std::vector<int> coins{99};
    EXPECT_EQ(Diseases::GetCompletedSpecials(DiseaseID::H_fracture_fore, 0, icons, coins), 0);
    EXPECT_THAT(icons, IsEmpty());
    EXPECT_THAT(coins, IsEmpty());
    // Phase 9 lies far behind the last step. Only the three therapies are paid; the discharge adds
    // nothing.
    EXPECT_EQ(Diseases::GetCompletedSpecials(DiseaseID::H_fracture_fore, 9, icons, coins), 25);
    EXPECT_THAT(coins, ElementsAre(5, 15, 5));
    EXPECT_EQ(icons.at(1).Name(), "xray");
    // The undefined vaccination is passed over without coins, leaving the 5 for the examination.
    EXPECT_EQ(Diseases::GetCompletedSpecials(DiseaseID::D_acne, 2, icons, coins), 5);
    EXPECT_THAT(coins, ElementsAre(5));

    EXPECT_EQ(Diseases::instance->GetTherapyIcon(TherapyID::stroke).Name(), "hand");
    const LogCapture log;
    EXPECT_FALSE(Diseases::instance->GetTherapyIcon(TherapyID::wash));
    EXPECT_EQ(Diseases::GetCompletedSpecials(DiseaseID::I_flu, 2, icons, coins), 0);
    EXPECT_THAT(log.errors, ElementsAre("Diseases.GetTherapyIcon() - wash not defined!",
                                        "Diseases.GetTherapy() - not defined: I_flu"));
}

// Puts every case into a folder of its own and checks them in one run. A case is meant to break
// exactly one rule, since a second message from any folder would upset the comparison at the end.
TEST_F(DiseasesTest, TheBakeRefusesDiseasesThatPlayWouldStallOn) {
    struct Case {
        // A format text in which {0} stands for the folder of the case.
        std::string_view diseases;
        std::string_view reason;
    };
    // In the case "finds nothing" the xray is step 1, counted from 0, but its symptom starts in
    // phase 2. The later case with wait_short in between moves the xray to step 2, where the
    // symptom shows, so it gets past that rule and is refused because the starting rooms do not
    // suffice for it.
    const std::vector<Case> cases{
        {"disease {0}/a id=D_flea male=true female=true therapies=wait_short,stroke", "D_flea: it starts with a wait"},
        {"disease {0}/a id=D_acne male=true female=true therapies=stroke,suturation_fore", "needs a surgery"},
        {"disease {0}/a id=D_acne male=true female=true therapies=examination", "names no examination position"},
        {"disease {0}/a id=D_acne male=true female=true therapies=examination\n"
         "  positions\n"
         "    - undef item=stethoscope",
         "an examination position needs a place of the body"},
        {"disease {0}/a id=I_flu male=true female=true therapies=stroke,xray\n"
         "  symptoms\n"
         "    - symptom=xray_pneumonia phaseFirst=2",
         "step 1 (xray) finds nothing"},
        {"disease {0}/a id=I_flu male=true female=true therapies=stroke,wash", "the step wash is no therapy"},
        {"disease {0}/a id=I_flu male=true therapies=stroke", "of a male and of a female can be treated"},
        {"disease {0}/a id=I_flu male=true female=true therapies=stroke,wait_short,xray\n"
         "  symptoms\n"
         "    - symptom=xray_pneumonia phaseFirst=2",
         "of a male and of a female can be treated"},
        {"disease {0}/a id=I_flu male=true female=true therapies=stroke\n"
         "therapy {0}/b id=discharge type=discharge rooms=box",
         "going home may happen in any room"},
        {"disease {0}/a id=I_flu male=true female=true therapies=stroke\ntherapy {0}/b id=stroke type=care rooms=undef",
         "therapy stroke: defined twice"},
    };
    std::vector<testing::Matcher<std::string>> expected;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const std::string folder = fmt::format("case{}", i);
        AddContent(fmt::format(R"(
            therapy {0}/examination type=examination rooms=examination
            therapy {0}/wait_short type=wait rooms=box duration=30
            therapy {0}/xray type=xray rooms=xray
            therapy {0}/suturation_fore type=suturation rooms=surgery,nursestation
            therapy {0}/stroke type=care rooms=undef
            therapy {0}/discharge type=discharge rooms=undef
            object {0}/diseases
              Diseases folder={0} startingRooms=reception,examination,box
        )",
                               folder));
        // The text is picked at run time, so fmt cannot check it while compiling and needs it
        // wrapped in fmt::runtime.
        AddContent(fmt::format(fmt::runtime(std::string(cases[i].diseases)), folder));
        expected.push_back(HasSubstr(cases[i].reason));
    }
    // The order of the messages does not matter, but their number must equal the number of cases.
    EXPECT_THAT(CheckAllContent(), testing::UnorderedElementsAreArray(expected));
}

// A material is shared by symptom and coat, and a counter keeps track of its users. Releasing
// lowers the counter but keeps the entry, so a later patient of the same look gets the same
// material back.
TEST_F(DiseasesTest, PatientsOfOneLookShareOneSymptomMaterial) {
    Build("object materials\n  DiseaseMaterialManager");
    const DiseaseMaterial rash{.symptom = Symptom::texture_rash,
                               .matLQ = std::make_shared<Material>(Material{.overlay = "rash_low"}),
                               .matHQ = std::make_shared<Material>(Material{.overlay = "rash"})};
    const Asset<Texture> coat(std::make_shared<Texture>(Picture(1, 1)));
    Game::quality = QualityLevel::high;
    const Asset<Material> first = DiseaseMaterialManager::GetMaterial(rash, coat, {});
    EXPECT_EQ(first->overlay, "rash");
    EXPECT_EQ(first->texture, coat);
    EXPECT_EQ(DiseaseMaterialManager::GetMaterial(rash, coat, {}).Get(), first.Get());
    ASSERT_EQ(DiseaseMaterialManager::materialInstances.size(), 1U);
    EXPECT_EQ(DiseaseMaterialManager::materialInstances[0].count, 2);

    // The quality counts only when a material is made.
    Game::quality = QualityLevel::low;
    // Without a coat the look differs, so a second material is made, this time from the low
    // quality one.
    const Asset<Material> bare = DiseaseMaterialManager::GetMaterial(rash, {}, {});
    EXPECT_NE(bare.Get(), first.Get());
    EXPECT_EQ(bare->overlay, "rash_low");

    DiseaseMaterialManager::Release(first);
    DiseaseMaterialManager::Release(first);
    // A material the manager did not make is ignored: the count below is the 2 users minus the two
    // releases before.
    DiseaseMaterialManager::Release(Asset<Material>(std::make_shared<Material>()));
    EXPECT_EQ(DiseaseMaterialManager::materialInstances[0].count, 0);
    // The quality is still low, yet the high quality material comes back, because an existing
    // entry is reused as it is.
    EXPECT_EQ(DiseaseMaterialManager::GetMaterial(rash, coat, {}).Get(), first.Get());
    EXPECT_EQ(DiseaseMaterialManager::materialInstances.size(), 2U);
}

} // namespace
} // namespace vetora
