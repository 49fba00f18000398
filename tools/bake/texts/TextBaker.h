#pragma once

namespace vetora {

class BakeTask;

/// A `languages` line: gathers every `texts` of the content into one loca file per language.
/// See docs/formats/texts.md.
void BakeLanguages(BakeTask& task);

} // namespace vetora
