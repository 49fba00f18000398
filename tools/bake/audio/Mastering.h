#pragma once

#include "bake/audio/Samples.h"

namespace vetora {

/// What `Loudness` says of a baked sound, unless its source asks for a difference.
constexpr float effectLoudness = -21;
constexpr float musicLoudness = -19.5F;

float Peak(const Samples& samples);
/// Decibels below full scale of the loudest 0.4 seconds as they are heard: with the channels added up, the presence
/// lifted and without the depths that a small loudspeaker lacks. Over that span a short click is as much softer than
/// a held chord as it sounds.
float Loudness(const Samples& samples, int channels);
/// Peaks are rounded off well below full scale, which leaves room for the encoder and for sounds that overlap.
void SetLoudness(Samples& samples, int channels, float loudness);

/// Cuts the samples to `length` and lays what rang on after it over the beginning, as it would sound in a repeat.
void FoldIntoLoop(Samples& samples, std::size_t length);
/// Drops the inaudible end and fades out what is left of it.
void TrimTail(Samples& samples, int channels);

} // namespace vetora
