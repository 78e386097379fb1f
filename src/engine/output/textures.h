#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/output/bitmap.h"
#include "engine/output/painter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Decoder;
struct Decoding;

/// The textures of one renderer: made when first drawn or asked for ahead, dropped when long unused, or sooner when
/// together they hold more than a scene needs. Pictures are read on threads of their own; only handing them to the
/// driver is done on the caller's.
class Textures {
public:
    struct Options {
        /// Past this many bytes, a new picture first makes room: pictures that this frame neither draws nor asks for
        /// ahead, and that no frame of the last half second asked for ahead, go, the largest first, and what it draws
        /// stays whatever it holds. Home with a panel over it draws more than this, so the pictures of the screens left
        /// behind go as soon as a new one comes, rather than stay for ten seconds beside it, and a late game holds its
        /// memory in every screen.
        std::size_t bytesKept = std::size_t{24} << 20;
        /// Whether a picture that is still being read is waited for. If not, only a small one is, for a few
        /// milliseconds a frame; any other is drawn in another size that is ready, or not at all, until it is.
        bool waits = true;
        /// A picture of one size that reads into this many bytes or more goes to the driver a strip at a time as it is
        /// read, reduced, bled and greyed on the way, so that it is never alive twice, read and on the driver's side.
        std::size_t bytesStreamed = std::size_t{1} << 20;
    };

    Textures(SDL_Renderer* renderer, Options options);
    ~Textures();

    void setWaits(bool waits) { options_.waits = waits; }

    /// Learns which pictures the frame draws, before any is made.
    void beginFrame(const DrawList& list);
    /// Starts reading pictures that are not drawn yet but soon will be, keeps them while they are asked for, and hands
    /// them to the driver once read. Gives how many of them are not ready to draw.
    int prepare(const std::vector<TextureKey>& keys, Assets& assets);
    /// None for plain colour, for a picture that cannot be read, and for one still being read that has no stand-in. A
    /// glyph page's texture holds only the page's top rows, as many as `SDL_QueryTexture` gives.
    SDL_Texture* get(const TextureKey& key, Assets& assets);
    void endFrame();

    /// Whether the picture is on the driver's side, ready to draw.
    bool holds(const TextureKey& key) const;
    /// Whether it can be drawn at least as sharp as asked: in its own size or from a larger one that is ready; or
    /// never, as a picture that cannot be read, which no wait would mend.
    bool sharp(const TextureKey& key) const;
    /// Where a picture on the driver's side, in any size, is opaque; nowhere for one that is not there yet.
    Opacity opacity(const TextureKey& key) const;

private:
    struct Release {
        void operator()(SDL_Texture* texture) const;
    };
    struct Entry {
        std::unique_ptr<SDL_Texture, Release> texture;
        /// While the picture is being read, and then until all its rows are on the driver's side.
        std::shared_ptr<Decoding> decoding;
        std::uint64_t revision = 0;
        std::int64_t lastUsed = 0;
        /// The frame that last asked for it ahead; -1 if none has.
        std::int64_t lastAsked = -1;
        std::size_t bytes = 0;
        /// A glyph page's rows in its texture; a picture's rows handed over so far.
        int rows = 0;
        /// A glyph page's rows handed over that the page no longer changes.
        int settled = 0;
        bool unreadable = false;
        Opacity opacity;
    };
    using Entries = std::map<TextureKey, Entry>;

    SDL_Texture* glyphPage(const TextureKey& key, Entry& entry, Assets& assets);
    void startReading(const TextureKey& key, Entry& entry, Assets& assets);
    /// Makes the texture of a picture that has been read, and hands it its rows: all of them, or as many as the
    /// frame's share allows. True once it has them all.
    bool upload(const TextureKey& key, Entry& entry, bool whole);
    bool uploadStrips(const TextureKey& key, Entry& entry, bool whole);
    /// The texture of a picture that has been read, or is being read a strip at a time. False if there is none.
    bool make(const TextureKey& key, Entry& entry, bool read, int width, int height);
    /// How many of a picture's rows the frame's share allows.
    int rowsToHand(int width, bool whole) const;
    /// Hands rows to the texture below those it has.
    void hand(Entry& entry, const void* pixels, int width, int rows);
    /// The same picture in another size, while this one is being read.
    SDL_Texture* standIn(const TextureKey& key);
    /// Drops the pictures unused for long, and makes room for that many more bytes. True if any went.
    bool dropUnused(std::size_t room);
    void erase(Entries::iterator at);

    SDL_Renderer* renderer_;
    Options options_;
    std::unique_ptr<Decoder> decoder_;
    Entries entries_;
    std::size_t bytes_ = 0;
    /// What the pictures being read will hold once they are textures.
    std::size_t bytesComing_ = 0;
    std::int64_t frame_ = 0;
    /// How long this frame has waited for pictures being read.
    std::chrono::steady_clock::duration waited_{};
    /// The bytes that this frame has handed to the driver.
    std::size_t uploaded_ = 0;
};

}  // namespace engine
