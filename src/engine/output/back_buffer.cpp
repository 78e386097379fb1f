#include "engine/output/back_buffer.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <string_view>

// The window system's own names, declared here as its headers do, since they are looked up at run time: the game
// loads no graphics library of its own, and uses the one that SDL has loaded.
using GLXDrawable = XID;
using QueryExtensionsString = const char* (*)(Display*, int);
using CopySubBuffer = void (*)(Display*, GLXDrawable, int, int, int, int);
using GetGeometry = int (*)(Display*, Drawable, Window*, int*, int*, unsigned*, unsigned*, unsigned*, unsigned*);

namespace engine {
namespace {

/// An X window drawn with OpenGL, whose driver can copy a part of the back buffer to the window.
class CopyToXWindow final : public BackBufferCopy {
public:
    CopyToXWindow(SDL_Renderer* renderer, ::Display* display, ::Window window, CopySubBuffer copy, void* library,
                  GetGeometry geometry)
        : renderer_(renderer),
          display_(display),
          window_(window),
          copy_(copy),
          library_(library),
          geometry_(geometry) {}
    CopyToXWindow(const CopyToXWindow&) = delete;
    CopyToXWindow& operator=(const CopyToXWindow&) = delete;
    ~CopyToXWindow() override { SDL_UnloadObject(library_); }

    Size takeWindowSize() override {
        SDL_Point size{};
        SDL_GetRendererOutputSize(renderer_, &size.x, &size.y);
        if (same(size, taken_)) return Size::Kept;
        // The driver asks the window system for the window's size as it first draws after a swap; clearing draws. The
        // window system's size before and after is the size taken, once the window has heard of it.
        const SDL_Point before = windowSystemSize();
        SDL_RenderPresent(renderer_);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer_);
        SDL_RenderFlush(renderer_);
        const SDL_Point after = windowSystemSize();
        const bool taken = same(before, size) && same(after, size);
        taken_ = taken ? size : SDL_Point{};
        return taken ? Size::Taken : Size::Changing;
    }

    void show(std::span<const SDL_Rect> areas) override {
        // The copy flushes the driver's drawing, but not what the renderer still holds back.
        SDL_RenderFlush(renderer_);
        const SDL_Rect buffer{0, 0, taken_.x, taken_.y};
        for (SDL_Rect area : areas) {
            if (!SDL_IntersectRect(&area, &buffer, &area)) continue;
            // OpenGL counts rows from the bottom.
            copy_(display_, window_, area.x, taken_.y - area.y - area.h, area.w, area.h);
        }
    }

private:
    static bool same(SDL_Point one, SDL_Point other) { return one.x == other.x && one.y == other.y; }

    SDL_Point windowSystemSize() const {
        ::Window root = 0;
        int x = 0;
        int y = 0;
        unsigned width = 0;
        unsigned height = 0;
        unsigned border = 0;
        unsigned depth = 0;
        if (geometry_(display_, window_, &root, &x, &y, &width, &height, &border, &depth) == 0) return {};
        return {static_cast<int>(width), static_cast<int>(height)};
    }

    SDL_Renderer* renderer_;
    ::Display* display_;
    ::Window window_;
    CopySubBuffer copy_;
    void* library_;
    GetGeometry geometry_;
    /// The size of the back buffer, as the driver took it; none until it has taken the window's.
    SDL_Point taken_{};
};

bool names(std::string_view list, std::string_view name) {
    for (std::size_t at = list.find(name); at != std::string_view::npos; at = list.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<BackBufferCopy> BackBufferCopy::of(SDL_Window* window, SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    SDL_SysWMinfo system{};
    SDL_VERSION(&system.version);
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl" ||
        SDL_GetWindowWMInfo(window, &system) != SDL_TRUE || system.subsystem != SDL_SYSWM_X11) {
        return nullptr;
    }
    // The driver hands out an entry for any name it is asked, so the extension must be listed too.
    const auto extensions = reinterpret_cast<QueryExtensionsString>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    const auto copy = reinterpret_cast<CopySubBuffer>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
    ::Display* display = system.info.x11.display;
    if (!extensions || !copy) return nullptr;
    const char* listed = extensions(display, DefaultScreen(display));
    if (!listed || !names(listed, "GLX_MESA_copy_sub_buffer")) return nullptr;
    // The window system's own library, which SDL has loaded, asked for the window's size.
    void* const library = SDL_LoadObject("libX11.so.6");
    const auto geometry = library ? reinterpret_cast<GetGeometry>(SDL_LoadFunction(library, "XGetGeometry")) : nullptr;
    if (!geometry) {
        SDL_UnloadObject(library);
        return nullptr;
    }
    return std::make_unique<CopyToXWindow>(renderer, display, system.info.x11.window, copy, library, geometry);
}

}  // namespace engine
