#include "engine/render/Renderer.h"

#include "engine/content/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ModelData.h"
#include "engine/render/gl/EdgeSmoother.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/render/gl/ScenePainter.h"
#include "engine/runtime/Screen.h"

#include <algorithm>
#include <list>

namespace vetora {

namespace {

constexpr int smoothSamples = 4;

float AspectOf(const Camera& camera, int width, int height) {
    return camera.aspect > 0 ? camera.aspect : static_cast<float>(width) / static_cast<float>(height);
}

void ClearToBlack() {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// With no camera there is no scene, and the cheapest way suffices.
GraphicsQuality QualityOf(const std::vector<const Camera*>& cameras) {
    return cameras.empty() ? GraphicsQuality::low : Graphics::Quality();
}

/// The bars beside a viewport narrower or lower than the window are black.
void BindWindow(const Box2& viewport) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (viewport.Size() != Screen::Get().WindowSize())
        ClearToBlack();
}

} // namespace

struct Renderer::State {
    struct Kept {
        explicit Kept(const Framebuffer::Format& format) : framebuffer(format) {}

        Framebuffer framebuffer;
        bool used = true;
    };

    /// Of the formats that the last frame used, or that a picture since has, or a new one.
    const Framebuffer& FramebufferOf(const Framebuffer::Format& format) {
        auto found =
            std::ranges::find(framebuffers, format, [](const Kept& kept) { return kept.framebuffer.GetFormat(); });
        if (found == framebuffers.end())
            found = framebuffers.emplace(framebuffers.end(), format);
        found->used = true;
        return found->framebuffer;
    }

    /// A framebuffer takes as much memory as many textures; those that no frame needs any more, after a change of
    /// size or quality, are let go.
    void ForgetUnused() {
        std::erase_if(framebuffers, [](const Kept& kept) { return !kept.used; });
        for (Kept& kept : framebuffers)
            kept.used = false;
    }

    /// The later cameras draw over the first, into a framebuffer of the quality's kind.
    const Framebuffer& DrawScene(const std::vector<const Camera*>& cameras, int width, int height, float aspect) {
        const GraphicsQuality quality = QualityOf(cameras);
        const Framebuffer& target = FramebufferOf({width, height, quality == GraphicsQuality::high ? smoothSamples : 0,
                                                   true, quality == GraphicsQuality::medium});
        if (cameras.empty()) {
            target.Bind();
            ClearToBlack();
        }
        for (const Camera* camera : cameras)
            scene.Draw(*camera, aspect, target, camera != cameras.front());
        return target;
    }

    /// The result has one sample a pixel.
    const Framebuffer& DrawViews(const std::vector<const Camera*>& cameras, int width, int height, float aspect) {
        const Framebuffer& target = DrawScene(cameras, width, height, aspect);
        const GraphicsQuality quality = QualityOf(cameras);
        if (quality == GraphicsQuality::low)
            return target;
        const Framebuffer& resolved = FramebufferOf({width, height, 0, false});
        if (quality == GraphicsQuality::medium) {
            resolved.Bind();
            edges.Apply(target);
        } else {
            target.CopyTo(resolved.Name());
        }
        return resolved;
    }

    void DrawIntoTarget(const Camera& camera) {
        const Texture& texture = *camera.Target();
        const Framebuffer& view = DrawViews({&camera}, texture.Width(), texture.Height(),
                                            AspectOf(camera, texture.Width(), texture.Height()));
        glBindFramebuffer(GL_FRAMEBUFFER, textureHolder);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               GpuTexture::Bind(texture, 0, GpuTexture::Edge::clamped), 0);
        view.CopyTo(textureHolder, 0, 0, true);
        // Does nothing for a plain texture, which has one level.
        glGenerateMipmap(GL_TEXTURE_2D);
    }

    /// Into the window's viewport when `intoWindow`; returns the framebuffer to copy there, if any.
    const Framebuffer* DrawScreen(const DrawList& interface, bool intoWindow) {
        statistics = {};
        const Camera* main = Camera::Main();
        std::vector<const Camera*> onScreen;
        for (const Camera* camera : Roster<Camera>::All())
            if (camera->Target())
                DrawIntoTarget(*camera);
            else if (camera == main || camera->order > main->order)
                onScreen.push_back(camera);
        std::ranges::stable_sort(onScreen, {}, &Camera::order);

        const Box2 viewport = Screen::Get().Viewport();
        const int width = std::max(RoundToInt(viewport.Size().x), 1);
        const int height = std::max(RoundToInt(viewport.Size().y), 1);
        const float aspect = Screen::Size().x / Screen::Size().y;
        const Framebuffer* frame = nullptr;
        if (intoWindow && QualityOf(onScreen) == GraphicsQuality::medium) {
            // Smoothed straight into the window, which spares a framebuffer of the window's size.
            const Framebuffer& target = DrawScene(onScreen, width, height, aspect);
            BindWindow(viewport);
            glViewport(RoundToInt(viewport.min.x), RoundToInt(viewport.min.y), width, height);
            edges.Apply(target, glm::round(viewport.min));
            lists.DrawOnScreen(interface, viewport);
        } else {
            frame = &DrawViews(onScreen, width, height, aspect);
            frame->Bind();
            lists.DrawOnScreen(interface, {{}, viewport.Size()});
        }
        ForgetUnused();
        statistics.framebuffers = static_cast<int>(framebuffers.size());
        return frame;
    }

    Statistics statistics;
    ListPainter lists{statistics};
    ScenePainter scene{lists, statistics};
    EdgeSmoother edges;
    std::list<Kept> framebuffers;
    GlObject textureHolder{GlObject::Kind::framebuffer};
};

Renderer::Renderer(Window&) : state(std::make_unique<State>()) {}

Renderer::~Renderer() {
    state.reset();
    GlObject::AbandonAll();
}

void Renderer::DrawFrame(const DrawList& interface) {
    if (const Framebuffer* frame = state->DrawScreen(interface, true)) {
        const Box2 viewport = Screen::Get().Viewport();
        BindWindow(viewport);
        frame->CopyTo(0, RoundToInt(viewport.min.x), RoundToInt(viewport.min.y));
    }
    // A model that no frame has drawn yet, such as one of a scene that is shown only now and then, is read again
    // when it is first drawn, and meanwhile keeps no geometry.
    if (const Resources* resources = Resources::Find())
        resources->ForEachLoaded<ModelData>([](const ModelData& model) {
            if (!model.gpuCopy.copy)
                model.ReleaseGeometry();
        });
}

Picture Renderer::Screenshot(const DrawList& interface) {
    return state->DrawScreen(interface, false)->Read();
}

Picture Renderer::TakePicture(const Camera& camera, int width, int height) {
    state->statistics = {};
    return state->DrawViews({&camera}, width, height, AspectOf(camera, width, height)).Read();
}

Renderer::Statistics Renderer::LastStatistics() const {
    return state->statistics;
}

} // namespace vetora
