#pragma once

#include "core/balancing/Balancing.h"
#include "core/diseases/Diseases.h"
#include "core/helpers/Helpers.h"
#include "core/patients/AnimalFactory.h"
#include "engine/input/Input.h"
#include "engine/input/PointerSystem.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "platform/services/Options.h"
#include "store/IngameStore.h"
#include "support/AudioCapture.h"
#include "support/Finger.h"
#include "ui/popups/PopupManager.h"
#include "ui/report/Report.h"
#include "ui/report/ReportTab.h"
#include "ui/screens/UIManager.h"
#include "world/ClinicScene.h"

#include <string>
#include <vector>

namespace vetora {

/// The small clinic under the game's real report, popups, texts, sounds and balancing, in the state `room`. The
/// windows of the room details and the certificates are plain ones here. Rows of the rooms tab that the small clinic
/// lacks are switched off; the examination row stands for its x-ray room, the first two box rows for its boxes.
class ReportScene : public ClinicScene {
protected:
    ReportScene() : ClinicScene(true) {
        Asset<Template>("loca/services")->Instantiate();
        Build(R"(
            object Core
              Helpers id=helper
              instance core/balancing Balancing
              instance audio/players Players
              Diseases
                therapyList
                  - id=xray type=xray rooms=xray symbol=items/icons/xray
                  - id=examination type=examination rooms=reception symbol=items/icons/examination
                  - id=wait_short type=wait duration=10 rooms=box symbol=items/icons/wait
                  - id=discharge type=discharge rooms=undef symbol=items/icons/discharge
                diseaseList
                  - id=D_flea male=true female=true locaID=DISEASE_D_FLEA diagnosisType=diagnosisAfterFirstTherapy
                    therapies examination xray wait_short
              # A species that the clinic has, and one that it has not bought.
              AnimalFactory id=animalFactory
                animalTypeInfos
                  - storeID=certificate_koala locaID=ANIMAL_KOALA certificate=koala family=small_bear
                  - storeID=certificate_cat locaID=ANIMAL_CAT certificate=cat family=small_cat free=true
                    variations
                      - id=tabby locaID=ANIMAL_CAT
                    diseaseMaterials
                      - none
        )");
        Build(R"(
            import ui/report/report
            object Interface
              UIManager popupGroup=Popups/Popups overlayGroup=Overlay/Root
                states
                  - start id=start isGamestate=true
                  - room id=room isGamestate=true
                  - report id=report visibleGroups=Report
                  - store id=store
              instance ui/report/report Report
                each row Ultrasound XRay Cardio Laboratory Box3 Box4 Box5 Box6
                  patch $row active=false
                patch Pages/Rooms/List/View/Content/Examination
                  ReportRoomEntry roomId=2
                patch Box1
                  ReportRoomEntry roomId=3
                patch Box2
                  ReportRoomEntry roomId=4
              instance ui/screens/overlay Overlay
              instance ui/popups/popups Popups
                patch Windows
                  helperBoxWindow
                  object RoomDetails active=false
                    Popup roomDetail
                  object Certificates active=false
                    Popup certificateInfo
        )");
        for (const Ref<UIGroup>& group : UIManager::groups)
            group->Init();
        Helpers::instance->SetSaveData("", 2);
        Store::IngameStore::diamonds = 20;
        // The manager's first frame shows the start; the game then goes on to a room.
        Step();
        UIManager::instance->SetState(UIStateID::room, UIStateStyle::instant);
        Step();
    }

    ~ReportScene() override {
        Store::IngameStore::diamonds = 0;
        Options::playSounds = false;
    }

    /// A cat in the cat box, with a disease at a phase and its bowls, water and litter full.
    AnimalData& Cat(const std::string& name, int phase = 1) {
        AnimalData& cat = Patient(AnimalClass::small_cat);
        AnimalSaveData record = cat.saveData();
        record.name = name;
        record.female = true;
        record.disease = DiseaseID::D_flea;
        record.diseasePhase = phase;
        cat.SetSaveData(record, {});
        auto& box = room<AnimalBox>("CatBox");
        box.SetAnimal(&cat, true);
        Slot(box, RoomEquipmentType::food).SetItem(&ItemOf(ItemVariation::food_std), 1, true);
        Slot(box, RoomEquipmentType::water).SetItem(&ItemOf(ItemVariation::water_std), 1, true);
        Slot(box, RoomEquipmentType::clean).SetItem(&ItemOf(ItemVariation::clean_std), 1, true);
        return cat;
    }

    /// Opens the report at a tab and lets it pop in.
    void Open(const std::string& tab) {
        UIManager::instance->ShowReport(tab);
        Run(.5F);
    }
    void Close() {
        Report::Close();
        Run(.5F);
    }

    Object& At(std::string_view path) const { return *world.Find("Report/" + std::string(path)); }
    bool Shows(std::string_view path) const { return At(path).IsActive(); }
    std::string TextOf(std::string_view path) const { return At(path).Require<Text>().GetText(); }
    void Tap(std::string_view path) { finger.Tap(*world.Find(path)); }
    void TapTab(std::string_view name) { Tap("Report/Panel/Tabs/" + std::string(name) + "/Plain"); }
    /// The pages of the report that are switched on.
    std::vector<std::string> PagesShown() const {
        std::vector<std::string> shown;
        for (const Object* page : At("Panel/Pages").Children())
            if (page->IsActiveSelf())
                shown.push_back(page->Name());
        return shown;
    }

    static PopupManager& Popups() { return *PopupManager::instance; }
    /// The request that the popups show now, if any.
    static const PopupCall* ShownCall() {
        return Popups().popupsToShow.empty() ? nullptr : &Popups().popupsToShow.front();
    }

    /// Whether the sound of a purchase was heard since the last call.
    bool HeardPurchase() {
        const auto buy = Asset<Sound>("audio/effects/buy").Share();
        bool heard = false;
        for (; heardVoices < output.voices.size(); ++heardVoices)
            heard |= output.voices[heardVoices].sound == buy;
        return heard;
    }

    AudioCapture output;
    std::size_t heardVoices = 0;
    Input input;
    PointerSystem pointerSystem;
    Finger finger;
};

} // namespace vetora
