/*
 * Sizes the background pictures once at the start from the bounds of its own object, then shows
 * the set that belongs to the chosen manner and hides the other. The images of the chosen manner
 * must be assigned, as `Resize` does not test for none; those of the other may be missing.
 */
#include "platform/toolkit/ScreenFitAndFill.h"

#include "engine/runtime/Application.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"

namespace vetora {
namespace {

void Resize(const Ref<Image>& image, Vec2 size) {
    image->GetObject().Require<Rect>().SetSize(size);
}

void Show(const Ref<Image>& image, bool show) {
    if (image)
        image->GetObject().SetActive(show);
}

} // namespace

void ScreenFitAndFill::EnableImages(bool enable) {
    const bool inThreePieces = mode == EditorPlattform::ios;
    Show(imgCenterAndroid, enable && !inThreePieces);
    for (const Ref<Image>& piece : {imgLeft, imgCenterIOS, imgRight})
        Show(piece, enable && inThreePieces);
}

void ScreenFitAndFill::OnStarted() {
    mode = Application::IsDevelopment() ? editorPlattform : EditorPlattform::android;
    const Vec2 size = Rect::BoundsOf(GetObject()).Size();
    if (mode == EditorPlattform::ios) {
        // The sides share what the square leaves: at 1920 by 1080 each is 420 wide, and 420 + 1080
        // + 420 = 1920.
        const Vec2 side{(size.x - size.y) / 2, size.y};
        Resize(imgCenterIOS, Vec2(size.y));
        Resize(imgLeft, side);
        Resize(imgRight, side);
    } else {
        Resize(imgCenterAndroid, Vec2(size.x));
    }
    EnableImages(true);
}

} // namespace vetora
