/*
 * Fills a lexicon cell from a record, switching the card, its hidden face and the new mark by the
 * record's flags.
 */
#include "progression/lexicon/LexiconEntry.h"

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "platform/loca/LocaManager.h"
#include "progression/lexicon/LexiconEntryInfo.h"

namespace vetora {

void LexiconEntry::SetData(const LexiconEntryInfo* info) {
    if (!info) {
        Log::Warning("LexiconEntry.SetData: empty!");
        return;
    }
    // An entry without an icon switches off the whole cell, even when it is unlocked.
    GetObject().SetActive(static_cast<bool>(info->icon));
    if (objActive)
        objActive->SetActive(info->unlocked);
    if (objHidden)
        objHidden->SetActive(!info->unlocked);
    if (objNew)
        objNew->SetActive(info->unseen);
    // For a locked entry, the image and title keep what they held before.
    if (!info->unlocked)
        return;
    if (image)
        image->SetSprite(info->icon);
    if (title)
        title->SetText(LocaManager::GetString(info->locaID));
}

} // namespace vetora
