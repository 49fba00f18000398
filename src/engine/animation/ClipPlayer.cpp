/*
 * Plays one clip at a time by moving a share of its length between 0 and 1. A clip is bound once,
 * on creation or when it is first asked for, and its entry then keeps its speed for as long as the
 * player exists. `Play` chooses the entry, each frame moves the share, and `Sample` turns the
 * share into a pose.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Puppet.h"
#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"

#include <cmath>
#include <list>

namespace vetora {

struct ClipPlayer::Entry {
    BoundClip bound;
    float speed = 1;
};

struct ClipPlayer::Repertoire {
    Puppet puppet;
    Puppet::Values values;
    // A list, because `current` points at an entry and must stay valid when more are added.
    std::list<Entry> entries;

    Entry* Find(const Clip* clip) {
        for (Entry& entry : entries)
            if (entry.bound.clip.get() == clip)
                return &entry;
        return nullptr;
    }
};

ClipPlayer::ClipPlayer() : repertoire(std::make_unique<Repertoire>()) {}

ClipPlayer::~ClipPlayer() = default;

bool ClipPlayer::Play(const Asset<Clip>& wanted) {
    Entry* entry = EntryOf(wanted);
    if (!entry)
        return false;
    current = entry;
    playing = true;
    share = entry->speed < 0 ? 1 : 0;
    Sample();
    return true;
}

bool ClipPlayer::Play(std::string_view name) {
    // The default clip comes first in the list, so it wins if another has the same short name.
    for (const Asset<Clip>& listed : ListedClips())
        if (listed->Name() == name || listed->ShortName() == name)
            return Play(listed);
    Log::Error("ClipPlayer on {} has no clip \"{}\"", GetObject().Path(), name);
    return false;
}

// `current` is kept, so length and speed are still those of the clip played last.
void ClipPlayer::Stop() {
    playing = false;
    share = 0;
}

const Clip* ClipPlayer::CurrentClip() const {
    return current ? current->bound.clip.get() : clip.Get();
}

float ClipPlayer::Length() const {
    return CurrentClip() ? CurrentClip()->Length() : 0;
}

// An entry never holds an empty clip, so having no current clip also ends in the default of 1.
float ClipPlayer::Speed() const {
    const Entry* entry = repertoire->Find(CurrentClip());
    return entry ? entry->speed : 1;
}

// May bind the default clip, to have an entry that can keep the speed. With no clip at all the
// speed is dropped.
void ClipPlayer::SetSpeed(float speed) {
    if (Entry* entry = CurrentEntry())
        entry->speed = speed;
}

void ClipPlayer::SetNormalizedTime(float newShare) {
    // A NaN kept in `share` would survive every later step, as adding to it gives NaN again.
    share = std::isnan(newShare) ? 0 : Clamp01(newShare);
}

void ClipPlayer::SetSeconds(float seconds) {
    SetNormalizedTime(InverseLerp(0, Length(), seconds));
}

void ClipPlayer::Sample() {
    const Entry* entry = CurrentEntry();
    if (!entry)
        return;
    Puppet& puppet = repertoire->puppet;
    // The buffer is refilled from the rest pose, so that nothing of the previous sample is left in
    // it.
    repertoire->values = puppet.Rest();
    puppet.Sample(entry->bound, share, repertoire->values);
    puppet.Show(repertoire->values, Puppet::Released::stays);
}

void ClipPlayer::CheckContent() const {
    for (const Asset<Clip>& listed : ListedClips())
        listed->CheckTargets(GetObject());
}

void ClipPlayer::OnCreated() {
    // The rest pose is taken now, before the game has moved anything.
    for (const Asset<Clip>& listed : ListedClips())
        EntryOf(listed);
}

void ClipPlayer::OnEnabled() {
    // A clip that is already playing goes on and is not replaced by the default one.
    if (autoplay && !playing)
        Play();
}

void ClipPlayer::OnAnimate() {
    if (!playing)
        return;
    // `playing` is only ever turned on by `Play`, after it has set `current`, so there is an entry
    // here.
    const Clip& played = *current->bound.clip;
    // As a share of the clip: 0.1 seconds at speed 2 in a clip of 4 seconds move it by 0.05.
    const float step = Time::Delta() * current->speed / played.Length();
    // At a step of 0 the share is neither wrapped nor taken for an end, so a clip can be scrubbed
    // to 1 and show its last pose.
    if (step != 0 && played.IsLooping()) {
        share = Repeat(share + step, 1);
    } else if (step != 0) {
        share = Clamp01(share + step);
        // Which end counts depends on the direction. The share stays there, and the sample below
        // still shows that final pose.
        playing = step > 0 ? share < 1 : share > 0;
    }
    Sample();
}

void ClipPlayer::OnDisabled() {
    Stop();
}

// The default clip first, then the others, without the empty ones. A clip listed twice does no
// harm, as `EntryOf` finds the entry it already has.
std::vector<Asset<Clip>> ClipPlayer::ListedClips() const {
    std::vector<Asset<Clip>> listed = clips;
    listed.insert(listed.begin(), clip);
    std::erase_if(listed, [](const Asset<Clip>& asset) { return !asset; });
    return listed;
}

ClipPlayer::Entry* ClipPlayer::EntryOf(const Asset<Clip>& wanted) {
    if (!wanted)
        return nullptr;
    if (Entry* known = repertoire->Find(wanted.Get()))
        return known;
    return &repertoire->entries.emplace_back(Entry{repertoire->puppet.Bind(wanted.Share(), GetObject())});
}

} // namespace vetora
