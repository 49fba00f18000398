#pragma once

namespace vetora {

class BakeTask;

/// A `sound` recipe.
void BakeSound(BakeTask& task);
/// An .abc file: a tune that loops, or a jingle.
void BakeScore(BakeTask& task);
/// A `licence` line: copies the terms of something that the baked content is made from.
void BakeLicence(BakeTask& task);

} // namespace vetora
