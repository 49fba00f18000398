#pragma once

// The sources are described in docs/formats/pictures.md.
namespace vetora {

class BakeTask;

/// An SVG file: one picture, or a sheet of many.
void BakeSvg(BakeTask& task);
/// A `picture` line: an SVG file in other colours.
void BakePicture(BakeTask& task);
/// A `font` line: a TrueType file of the system and its licence.
void BakeFont(BakeTask& task);

} // namespace vetora
