/*
 * Reads a disease record from a content node and answers questions about it by body place,
 * symptom, phase and room. The required rooms and the inpatient mark are not part of the content
 * record: Diseases::OnCreated adds them from the therapies, so NeedsOnly depends on that step
 * having run.
 */
#include "core/diseases/DiseaseInfo.h"

#include "engine/content/FieldReader.h"

#include <algorithm>

namespace vetora {

std::shared_ptr<DiseaseInfo> DiseaseInfo::Load(Resources& resources, const std::string& name) {
    const Node node = resources.ReadNode(name, assetKind);
    auto disease = std::make_shared<DiseaseInfo>(ReadResourceRecord<DiseaseInfo>(node));
    disease->source = node.source;
    // The resource's own name is the id unless the content says otherwise.
    if (disease->id == DiseaseID::undef) {
        // Keeps what follows the last slash: "pets/D_flea" gives "D_flea". Without a slash, rfind
        // returns npos, adding 1 wraps to 0, and the whole name stays.
        const std::string file = node.Value(0).substr(node.Value(0).rfind('/') + 1);
        const auto named = ParseEnum<DiseaseID>(file);
        if (!named)
            throw ContentError(node.source, file + " is no DiseaseID");
        disease->id = *named;
    }
    return disease;
}

ItemType DiseaseInfo::GetItemForPosition(AnimalObjectPosition pos) const {
    const auto found = std::ranges::find(positions, pos, &ExaminationPosition::position);
    return found == positions.end() ? ItemType::none : found->item;
}

Asset<Template> DiseaseInfo::GetExaminationSuccessPrefab(AnimalObjectPosition pos) const {
    const auto found = std::ranges::find(positions, pos, &ExaminationPosition::position);
    return found == positions.end() ? Asset<Template>() : found->examinationSuccessPrefab;
}

bool DiseaseInfo::HasSymptom(Symptom symptom, int phase) const {
    // With 3 steps, phase 3 means cured, so even a symptom with an open end no longer shows.
    if (phase >= std::ssize(therapies))
        return false;
    const auto found = std::ranges::find(symptoms, symptom, &SymptomInfo::symptom);
    return found != symptoms.end() && found->IsActive(phase);
}

std::string DiseaseInfo::GetEditorName() const {
    return NameOf(id) + "(" + editorID + ")";
}

void DiseaseInfo::AddRequiredRoom(RoomType type) {
    if (std::ranges::find(requiredRooms, type) == requiredRooms.end())
        requiredRooms.push_back(type);
}

bool DiseaseInfo::NeedsOnly(std::span<const RoomType> rooms) const {
    // An empty room list passes all_of, so a disease without steps would count as treatable
    // anywhere.
    return !inpatient && std::ranges::all_of(requiredRooms, [&](RoomType type) {
        return type == RoomType::undef || type == RoomType::none || std::ranges::find(rooms, type) != rooms.end();
    });
}

} // namespace vetora
