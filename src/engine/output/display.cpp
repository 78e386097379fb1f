#include "engine/output/display.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>

#include "engine/core/strings.h"
#include "engine/output/back_buffer.h"
#include "engine/output/pixels.h"
#include "engine/output/png.h"
#include "engine/output/repaint_plan.h"
#include "engine/output/small_triangles.h"
#include "engine/output/textures.h"
#include "engine/output/ways_of_drawing.h"
#include "engine/output/window_input.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

template <auto release>
struct Releaser {
    void operator()(auto* value) const { release(value); }
};
template <class T, void (*release)(T*)>
using Owned = std::unique_ptr<T, Releaser<release>>;
using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

[[noreturn]] void fail(std::string_view what) {
    throw std::runtime_error(cat(what, ": ", SDL_GetError()));
}

struct VideoSystem {
    explicit VideoSystem(bool offscreen) {
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Trying Wayland where there is none prints a complaint of its own.
        if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        // A tool that only draws must stay killable; a window turns these signals into an orderly close.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("no display");
        if (!offscreen && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("no display");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// The pixels of a target texture, or of the window's back buffer, as the bytes of a PNG file; those of a texture
/// painted upside down, the right way up.
std::string readPng(SDL_Renderer* renderer, SDL_Texture* target, int width, int height, bool upsideDown = false) {
    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24));
    if (!picture || SDL_SetRenderTarget(renderer, target) != 0) fail("cannot capture the screen");
    const int status = SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch);
    SDL_SetRenderTarget(renderer, nullptr);
    if (status != 0) fail("cannot read the screen");
    auto* const rows = static_cast<std::uint8_t*>(picture->pixels);
    if (upsideDown) {
        for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(rows + top * picture->pitch, rows + (top + 1) * picture->pitch,
                             rows + bottom * picture->pitch);
        }
    }
    return encodePng(rows, picture->w, picture->h, picture->pitch);
}

SDL_Window* openWindow(const Display::Options& options) {
    Vec2 size = options.size;
    if (SDL_Rect desktop{}; !options.offscreen && SDL_GetDisplayUsableBounds(0, &desktop) == 0) {
        size = size * std::min(1.F, 0.92F * static_cast<float>(desktop.h) / size.y);
    }
    const SDL_Rect pixels = pixelRect({{}, size});
    // Drawing is flat, so a depth or stencil buffer would only take memory; and with one, a software driver fills even
    // opaque rectangles on its general path, at about three times the cost of a pixel.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          pixels.w, pixels.h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) fail("cannot open a window");
    if (!options.offscreen) SDL_SetWindowMinimumSize(window, 180, 320);
    return window;
}

bool needsSmallTriangles(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "software";
}

SDL_Renderer* openRenderer(SDL_Window* window, bool offscreen) {
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | (offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) fail("cannot draw");
    return renderer;
}

}  // namespace

struct Display::Backend {
    VideoSystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Textures textures;
    /// Kept from one capture to the next: the driver may hold a freed target's memory for a long while.
    Owned<SDL_Texture, SDL_DestroyTexture> captureTarget;
    /// Whether frames are painted upside down on a texture, to fill the rows that the window would
    /// (`texturesUpsideDown`).
    bool upsideDownOnTextures;
    /// While a frame is painted upside down on a texture, the texture's height in pixels, and the list's positions
    /// turned over in it; 0 while it is painted on the window.
    int turnedHeight = 0;
    std::vector<Vec2> turned;
    /// Where the window system can show a part of the back buffer, a frame repaints there only what changed since
    /// the last, and shows only that.
    std::unique_ptr<BackBufferCopy> backBuffer;
    /// Whether the back buffer holds the frame shown.
    bool backBufferCurrent = false;
    /// In a window, until the driver has met every way that a frame draws.
    std::unique_ptr<WaysOfDrawing> waysToMeet;
    /// Elsewhere, what the window shows. A frame repaints on it only what changed since the last, and it is then
    /// copied to the window whole, since what the window held before a present is lost.
    OwnedTexture canvas;
    /// Whether the canvas holds the frame shown.
    bool canvasCurrent = false;
    /// The window lost its picture, and must be shown again even though no frame changes it.
    bool exposed = true;
    DrawList list;
    /// The texture of each of the list's batches, and their versions.
    std::vector<SDL_Texture*> made;
    /// How many of the list's batches draw a picture that was not ready, in a smaller size or not at all.
    int missing = 0;
    /// The list's texture coordinates, fitted to the textures that hold only the top rows of a glyph page.
    std::vector<Vec2> uvs;
    TextureVersions versions;
    /// What is opaque in the list, what changed since the frame shown, and how an area of it is painted.
    RepaintPlan plan;
    /// A frame recorded ahead, until it is drawn or the world moves on.
    std::optional<DrawList> held;
    std::vector<int> indices;
    std::vector<int> picked;
    /// Whether the renderer maps only small triangles right, as SDL's software one: the quads of a run are then cut
    /// into them.
    bool small;
    SmallTriangles triangles;
    Drawn drawn;
    bool focused = true;
    bool minimised = false;
    bool offscreen;
    WindowInput input;

    explicit Backend(const Options& options)
        : video(options.offscreen),
          window(openWindow(options)),
          renderer(openRenderer(window.get(), options.offscreen)),
          // A tool that draws off screen wants every picture whole; a window draws on while pictures are read.
          textures(renderer.get(), {.waits = options.offscreen}),
          upsideDownOnTextures(texturesUpsideDown(renderer.get())),
          small(needsSmallTriangles(renderer.get())),
          offscreen(options.offscreen),
          input(window.get()) {
        if (!offscreen) {
            backBuffer = BackBufferCopy::of(window.get(), renderer.get());
            waysToMeet = std::make_unique<WaysOfDrawing>(renderer.get(), !backBuffer);
        }
    }

    bool holds(World& world) const { return held && held->frame == world.time().frame; }

    /// Records the world's frame, and makes the textures that it draws. `live` for a frame that a player sees, which
    /// also makes ready the pictures that the world wants soon.
    void record(World& world, bool live) {
        if (holds(world) && held->screen == Rect{{}, world.screenSize()}) {
            list = *std::move(held);
        } else {
            list.record(world);
        }
        held.reset();
        textures.beginFrame(list);
        if (live) {
            PicturesAhead& ahead = world.state<PicturesAhead>();
            ahead.served = true;
            ahead.waiting = textures.prepare(list.ahead, world.assets());
            ahead.counted = list.frame;
        }
        for (int corner = static_cast<int>(indices.size() / 6 * 4); corner < std::ssize(list.vertices); corner += 4) {
            indices.insert(indices.end(), {corner, corner + 1, corner + 2, corner, corner + 2, corner + 3});
        }
        made.clear();
        versions.clear();
        const auto& pages = world.assets().fonts().pages();
        for (const DrawList::Batch& batch : list.batches) {
            SDL_Texture* texture = textures.get(batch.texture, world.assets());
            made.push_back(texture);
            const int page = batch.texture.glyphPage;
            // A picture still being read is drawn in another size that is ready, or not at all, until it is.
            versions.push_back(page >= 0 && page < std::ssize(pages)
                                   ? pages[page].revision
                                   : reinterpret_cast<std::uintptr_t>(texture) * 2 + textures.holds(batch.texture));
        }
        plan.learn(list, made, versions, textures);
        // What a window covers wholly is not missed.
        missing = static_cast<int>(std::ranges::count_if(list.batches, [this](const DrawList::Batch& batch) {
            return batch.texture.sprite && !textures.sharp(batch.texture);
        }));
        fitToTextures();
    }

    /// Paints the recorded frame over what the current target holds, within those areas, in the plan's pieces.
    void paint(const std::vector<Rect>& areas) {
        for (const RepaintPlan::Piece& piece : plan.pieces(list, areas)) paintPiece(piece);
        SDL_RenderSetClipRect(renderer.get(), nullptr);
    }

    /// Paints the recorded frame over what the texture holds, within those areas, upside down where the window's rows
    /// are counted the other way; and goes back to drawing on the window.
    void paintOn(SDL_Texture* texture, const std::vector<Rect>& areas) {
        if (SDL_SetRenderTarget(renderer.get(), texture) != 0) fail("cannot draw");
        if (upsideDownOnTextures) {
            SDL_QueryTexture(texture, nullptr, nullptr, nullptr, &turnedHeight);
            const auto height = static_cast<float>(turnedHeight);
            turned.resize(list.vertices.size());
            std::ranges::transform(list.vertices, turned.begin(), [height](const DrawList::Vertex& vertex) {
                return Vec2{vertex.position.x, height - vertex.position.y};
            });
        }
        paint(areas);
        turnedHeight = 0;
        SDL_SetRenderTarget(renderer.get(), nullptr);
    }

    /// Those pixels where the target holds them: turned over, while a frame is painted upside down.
    SDL_Rect onTarget(SDL_Rect pixels) const {
        if (turnedHeight > 0) pixels.y = turnedHeight - pixels.y - pixels.h;
        return pixels;
    }

    /// Paints one piece of the frame: the background unless an opaque quad covers it, and every batch that can be seen
    /// there.
    void paintPiece(const RepaintPlan::Piece& piece) {
        const auto [red, green, blue, opaque] = list.background;
        const SDL_Rect pixels = pixelRect(piece.area);
        drawn.repainted += static_cast<double>(pixels.w) * pixels.h;
        const SDL_Rect there = onTarget(pixels);
        SDL_RenderSetClipRect(renderer.get(), &there);
        if (piece.overBackground) {
            SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(renderer.get(), red, green, blue, opaque);
            SDL_RenderFillRect(renderer.get(), &there);
        }
        const bool everything = piece.area == list.screen;
        for (std::size_t batch = 0; batch < list.batches.size(); ++batch) {
            submit(list.batches[batch], made[batch], piece.firstSeen, everything ? nullptr : &piece.area);
        }
    }

    /// Draws the batch from that vertex of the list up, or only its quads that reach into the area, clipped to it.
    void submit(const DrawList::Batch& batch, SDL_Texture* texture, int firstSeen, const Rect* area) {
        const auto index = static_cast<std::size_t>(&batch - list.batches.data());
        if (batch.firstVertex + batch.vertexCount <= firstSeen) return;
        if (area && !plan.reaches(index, *area)) return;
        SDL_Rect clip = pixelRect(batch.clip);
        if (area) {
            const SDL_Rect within = pixelRect(*area);
            SDL_IntersectRect(&clip, &within, &clip);
        }
        if ((batch.texture.sprite && !texture) || SDL_RectEmpty(&clip)) return;
        const int* chosen = indices.data();
        int count = batch.vertexCount / 4 * 6;
        if (area) {
            picked.clear();
            for (int quad = std::max(0, firstSeen - batch.firstVertex); quad < batch.vertexCount; quad += 4) {
                if (plan.inksWithin((batch.firstVertex + quad) / 4, *area)) {
                    picked.insert(picked.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
                }
            }
            if (picked.empty()) return;
            chosen = picked.data();
            count = static_cast<int>(picked.size());
        }
        const SDL_Rect clipThere = onTarget(clip);
        SDL_RenderSetClipRect(renderer.get(), &clipThere);
        const Rect within{{static_cast<float>(clip.x), static_cast<float>(clip.y)},
                          {static_cast<float>(clip.x + clip.w), static_cast<float>(clip.y + clip.h)}};
        for (int at = 0; at < count; at += 6) {
            const int vertex = batch.firstVertex + chosen[at];
            const Rect bounds = (area ? plan.bounds(vertex / 4) : pixelBounds(list, batch, vertex)).intersect(within);
            (plan.replaces(vertex / 4) ? drawn.replaced : drawn.blended) +=
                bounds.empty() ? 0 : bounds.width() * bounds.height();
        }
        // In runs of quads that replace what is under them or blend with it, in the order drawn.
        const auto replaces = [&](int at) { return plan.replaces((batch.firstVertex + chosen[at]) / 4); };
        for (int from = 0; from < count;) {
            int to = from + 6;
            while (to < count && replaces(to) == replaces(from)) to += 6;
            const SDL_BlendMode blend = replaces(from)   ? SDL_BLENDMODE_NONE
                                        : batch.additive ? SDL_BLENDMODE_ADD
                                                         : SDL_BLENDMODE_BLEND;
            texture ? SDL_SetTextureBlendMode(texture, blend) : SDL_SetRenderDrawBlendMode(renderer.get(), blend);
            const DrawList::Vertex& first = list.vertices[batch.firstVertex];
            constexpr int stride = sizeof(DrawList::Vertex);
            const bool upsideDown = turnedHeight > 0;
            if (small) {
                drawSmall(batch, texture, clipThere, chosen + from, to - from);
            } else {
                SDL_RenderGeometryRaw(
                    renderer.get(), texture, upsideDown ? &turned[batch.firstVertex].x : &first.position.x,
                    upsideDown ? static_cast<int>(sizeof(Vec2)) : stride,
                    reinterpret_cast<const SDL_Color*>(first.color.data()), stride, &uvs[batch.firstVertex].x,
                    sizeof(Vec2), batch.vertexCount, chosen + from, to - from, sizeof(int));
            }
            from = to;
        }
    }

    /// Draws those quads of the batch, by their indices, as triangles small enough for the software renderer.
    void drawSmall(const DrawList::Batch& batch, SDL_Texture* texture, SDL_Rect clip, const int* chosen, int count) {
        int width = 0;
        int height = 0;
        if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
        const float tile = SmallTriangles::tileFor(std::max(width, height));
        const Rect within{{static_cast<float>(clip.x), static_cast<float>(clip.y)},
                          {static_cast<float>(clip.x + clip.w), static_cast<float>(clip.y + clip.h)}};
        triangles.clear();
        for (int at = 0; at < count; at += 6) {
            const int vertex = batch.firstVertex + chosen[at];
            std::array<SmallTriangles::Corner, 4> corners;
            for (int corner = 0; corner < 4; ++corner) {
                corners[corner] = {turnedHeight > 0 ? turned[vertex + corner] : list.vertices[vertex + corner].position,
                                   uvs[vertex + corner]};
            }
            triangles.add(corners, list.vertices[vertex].color, within, tile, {width, height});
        }
        if (triangles.indices().empty()) return;
        SDL_RenderGeometryRaw(renderer.get(), texture, &triangles.positions()[0].x, sizeof(Vec2),
                              reinterpret_cast<const SDL_Color*>(triangles.colors().data()), sizeof(SDL_Color),
                              &triangles.uvs()[0].x, sizeof(Vec2), static_cast<int>(triangles.positions().size()),
                              triangles.indices().data(), static_cast<int>(triangles.indices().size()), sizeof(int));
    }

    /// Shows the recorded frame. Where the back buffer can be shown in parts, only what changed is repainted there and
    /// shown. Elsewhere, a frame that changes little is repainted on the canvas where it changed, and the canvas copied
    /// to the window; one that changes most of the screen is drawn on the window whole, which costs less than that
    /// copy, and leaves the canvas to be repainted whole when it is next used. False when nothing changed and the
    /// window still shows the frame.
    bool show() {
        Damage damage = plan.changes(list, versions);
        const bool whole = damage.areas.size() == 1 && damage.areas[0] == list.screen;
        // The window lost its picture: it is shown whole, whatever changed.
        const bool lost = std::exchange(exposed, false);
        if (damage.none() && !lost) return false;
        drawn = {};
        // A frame that is shown meets the next way of drawing, and paints over the speck that it drew: the back buffer
        // keeps what is not repainted, while the window is otherwise drawn whole, from the frame or from the canvas.
        if (waysToMeet) {
            if (backBuffer && !whole) damage.areas.push_back(WaysOfDrawing::speck);
            waysToMeet->meetNext();
            if (waysToMeet->allMet()) waysToMeet.reset();
        }
        if (backBuffer) {
            showOnBackBuffer(damage, lost);
            return true;
        }
        if (whole || (damage.none() && !canvasCurrent)) {
            canvasCurrent = false;
            paint({list.screen});
        } else {
            if (!damage.none()) paintCanvas(canvasCurrent ? damage.areas : std::vector{list.screen});
            copyCanvas(renderer.get(), canvas.get(), nullptr);
        }
        SDL_RenderPresent(renderer.get());
        return true;
    }

    /// Repaints on the back buffer what changed, or all of it when it holds nothing of the frame before, and shows
    /// that; or all of it, when the window has lost its picture. While the window system's window is still changing
    /// size, the frame is painted whole and shown by a swap.
    void showOnBackBuffer(const Damage& damage, bool lost) {
        const BackBufferCopy::Size size = backBuffer->takeWindowSize();
        if (size != BackBufferCopy::Size::Kept) backBufferCurrent = false;
        if (size == BackBufferCopy::Size::Changing) {
            paint({list.screen});
            SDL_RenderPresent(renderer.get());
            return;
        }
        const std::vector<Rect> repainted = backBufferCurrent ? damage.areas : std::vector{list.screen};
        paint(repainted);
        backBufferCurrent = true;
        std::vector<SDL_Rect> pixels;
        for (const Rect area : lost ? std::vector{list.screen} : repainted) pixels.push_back(pixelRect(area));
        backBuffer->show(pixels);
    }

    void paintCanvas(const std::vector<Rect>& areas) {
        const SDL_Rect screen = pixelRect(list.screen);
        SDL_Rect size{};
        if (canvas) SDL_QueryTexture(canvas.get(), nullptr, nullptr, &size.w, &size.h);
        std::vector<Rect> repainted = areas;
        if (size.w != screen.w || size.h != screen.h) {
            canvas = newCanvas(renderer.get(), screen.w, screen.h);
            if (!canvas) fail("cannot draw");
            repainted = {list.screen};
        }
        paintOn(canvas.get(), repainted);
        canvasCurrent = true;
    }

    /// The list's coordinates on a glyph page span the whole page, whose texture holds only its top rows.
    void fitToTextures() {
        uvs.resize(list.vertices.size());
        std::ranges::transform(list.vertices, uvs.begin(), &DrawList::Vertex::uv);
        for (std::size_t batch = 0; batch < list.batches.size(); ++batch) {
            const DrawList::Batch& drawn = list.batches[batch];
            if (!made[batch] || drawn.texture.glyphPage < 0) continue;
            int rows = AtlasPage::side;
            SDL_QueryTexture(made[batch], nullptr, nullptr, nullptr, &rows);
            const float stretch = static_cast<float>(AtlasPage::side) / static_cast<float>(rows);
            for (int vertex = drawn.firstVertex; vertex < drawn.firstVertex + drawn.vertexCount; ++vertex) {
                uvs[vertex].y *= stretch;
            }
        }
    }

    void handleWindowEvent(World& world, int what) {
        // The desktop may have drawn over the window, or given it a new picture to fill.
        if (what == SDL_WINDOWEVENT_EXPOSED || what == SDL_WINDOWEVENT_SHOWN || what == SDL_WINDOWEVENT_RESTORED ||
            what == SDL_WINDOWEVENT_SIZE_CHANGED) {
            exposed = true;
        }
        // A back buffer of a new size holds nothing yet.
        if (what == SDL_WINDOWEVENT_SIZE_CHANGED) backBufferCurrent = false;
        if (what == SDL_WINDOWEVENT_FOCUS_GAINED || what == SDL_WINDOWEVENT_FOCUS_LOST) {
            const bool now = what == SDL_WINDOWEVENT_FOCUS_GAINED;
            if (now != std::exchange(focused, now)) world.setFocused(now);
        }
        const bool now = (SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
        if (now != std::exchange(minimised, now)) world.setPaused(now);
    }

    void handle(World& world, const SDL_Event& event) {
        if (input.handle(world, event)) return;
        switch (event.type) {
            case SDL_WINDOWEVENT: handleWindowEvent(world, event.window.event); break;
            case SDL_RENDER_TARGETS_RESET:
            case SDL_RENDER_DEVICE_RESET:
                // The canvas and the back buffer have lost what they held.
                canvasCurrent = false;
                backBufferCurrent = false;
                plan.forgetShown();
                break;
            default: break;
        }
    }
};

Display::Display(const Options& options) : backend_(std::make_unique<Backend>(options)) {}

Display::~Display() = default;

bool Display::pump(World& world) {
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        open = open && event.type != SDL_QUIT;
        backend_->handle(world, event);
    }
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(backend_->renderer.get(), &width, &height);
    world.setScreenSize({static_cast<float>(width), static_cast<float>(height)});
    backend_->input.followTextFocus(world);
    return open;
}

void Display::waitForEvent(double seconds) {
    // Where the video driver cannot block, SDL's own wait looks a thousand times a second; a twentieth of a second
    // is soon enough for a window coming back, and costs nothing.
    constexpr Uint32 nap = 50;
    for (Uint32 slept = 0; slept < seconds * 1000; slept += nap) {
        SDL_PumpEvents();
        if (SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
        SDL_Delay(nap);
    }
}

bool Display::minimised() const {
    return backend_->minimised;
}

void Display::hide() {
    SDL_HideWindow(backend_->window.get());
}

void Display::setIcon(const std::string& pngFile) {
    std::vector<std::uint8_t> rgba;
    int width = 0;
    const bool read = decodePng(pngFile, [&](int pictureWidth, int height) {
        width = pictureWidth;
        rgba.resize(std::size_t{4} * pictureWidth * height);
        return rgba.data();
    });
    const int height = width > 0 ? static_cast<int>(rgba.size() / 4 / width) : 0;
    if (const Surface icon{
            read ? SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), width, height, 32, 4 * width, SDL_PIXELFORMAT_RGBA32)
                 : nullptr}) {
        SDL_SetWindowIcon(backend_->window.get(), icon.get());
    }
}

void Display::holdFrame(DrawList recorded) {
    backend_->held = std::move(recorded);
}

int Display::picturesMissing() const {
    return backend_->missing;
}

Display::Drawn Display::drawn() const {
    return backend_->drawn;
}

bool Display::holdsFrameOf(World& world) const {
    return backend_->holds(world);
}

bool Display::present(World& world) {
    Backend& backend = *backend_;
    backend.record(world, true);
    const bool shown = backend.show();
    backend.textures.endFrame();
    return shown;
}

std::string Display::shownPng() {
    SDL_Renderer* renderer = backend_->renderer.get();
    if (backend_->backBuffer) {
        if (backend_->backBuffer->takeWindowSize() != BackBufferCopy::Size::Kept) backend_->backBufferCurrent = false;
        if (!backend_->backBufferCurrent) {
            const Drawn shown = backend_->drawn;
            backend_->paint({backend_->list.screen});
            backend_->drawn = shown;
        }
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        return readPng(renderer, nullptr, width, height);
    }
    if (!backend_->canvasCurrent) {
        const Drawn shown = backend_->drawn;
        backend_->paintCanvas({backend_->list.screen});
        backend_->drawn = shown;
    }
    SDL_Texture* canvas = backend_->canvas.get();
    SDL_Rect size{};
    if (canvas) SDL_QueryTexture(canvas, nullptr, nullptr, &size.w, &size.h);
    return readPng(renderer, canvas, size.w, size.h, backend_->upsideDownOnTextures);
}

std::string Display::renderer() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(backend_->renderer.get(), &info) == 0 ? info.name : "";
}

std::string Display::capturePng(World& world) {
    SDL_Renderer* renderer = backend_->renderer.get();
    const SDL_Rect screen = pixelRect({{}, world.screenSize()});
    auto& target = backend_->captureTarget;
    SDL_Rect made{};
    if (target) SDL_QueryTexture(target.get(), nullptr, nullptr, &made.w, &made.h);
    if (made.w != screen.w || made.h != screen.h) {
        target.reset(
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, screen.w, screen.h));
    }
    if (!target) fail("cannot capture the screen");
    // A picture is captured whole, even from a window that otherwise draws on while pictures are read.
    backend_->textures.setWaits(true);
    backend_->record(world, false);
    const Drawn shown = backend_->drawn;
    backend_->paintOn(target.get(), {backend_->list.screen});
    backend_->drawn = shown;
    backend_->textures.endFrame();
    backend_->textures.setWaits(backend_->offscreen);
    return readPng(renderer, target.get(), screen.w, screen.h, backend_->upsideDownOnTextures);
}

void Display::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

bool Display::openUrl(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace engine
