#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "engine/output/painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

/// The textures of one renderer: made when first drawn, dropped when long unused, or sooner when together they hold
/// more than a scene needs.
class Textures {
public:
    struct Options {
        /// Past this many bytes, a new picture first makes room: pictures that this frame does not draw go, the
        /// largest first. A scene needs less, but the backdrops of the last one would otherwise stay for ten seconds
        /// beside the new one's.
        std::size_t bytesKept = std::size_t{56} << 20;
    };

    Textures(SDL_Renderer* renderer, Options options);

    /// Learns which pictures the frame draws, before any is made.
    void beginFrame(const DrawList& list);
    /// None for plain colour, and for a picture that cannot be read. A glyph page's texture holds only the page's top
    /// rows, as many as `SDL_QueryTexture` gives.
    SDL_Texture* get(const TextureKey& key, Assets& assets);
    void endFrame();

    /// Whether the picture is on the driver's side, ready to draw.
    bool holds(const TextureKey& key) const;

private:
    struct Release {
        void operator()(SDL_Texture* texture) const;
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, Release> texture;
        std::uint64_t revision = 0;
        std::int64_t lastUsed = 0;
        std::size_t bytes = 0;
        int rows = 0;
    };

    /// Drops the pictures unused for long, and makes room for that many more bytes. True if any went.
    bool dropUnused(std::size_t room);

    SDL_Renderer* renderer_;
    Options options_;
    std::map<TextureKey, Entry> entries_;
    std::size_t bytes_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace engine
