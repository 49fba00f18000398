#pragma once

namespace vetora {

class BakeTask;

/// Writes a model and its coat for each look of a `sculpt`, and the overlays that they share.
void BakeSculpture(BakeTask& task);

} // namespace vetora
