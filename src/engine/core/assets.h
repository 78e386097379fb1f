#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

class Fonts;
struct Rig;

struct SpriteInfo {
    std::string path;
    /// In canvas units.
    Vec2 size;
    Vec2 pivot{0.5F, 0.5F};
    /// The edges that keep their size when the picture is stretched.
    Insets border;
    /// Pixels of the picture to a canvas unit.
    float density = 1.5F;
};

/// A picture among the assets, or none. Cheap to copy; its pixels are loaded when it is first drawn.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(const SpriteInfo* info) : info_(info) {}
    /// Looks the path up in the current world's assets. An unknown path is reported and gives none, as does "".
    Sprite(std::string_view path);
    Sprite(const char* path) : Sprite(std::string_view(path)) {}
    Sprite(const std::string& path) : Sprite(std::string_view(path)) {}

    explicit operator bool() const { return info_ != nullptr; }
    const SpriteInfo* info() const { return info_; }
    std::string_view path() const { return info_ ? info_->path : std::string_view(); }
    Vec2 size() const { return info_ ? info_->size : Vec2{}; }
    bool operator==(const Sprite&) const = default;

private:
    const SpriteInfo* info_ = nullptr;
};

/// The folder of built assets. It holds nothing that a game changes, so any number of worlds may share one.
class Assets {
public:
    /// Throws `std::runtime_error` when the folder holds no built assets.
    explicit Assets(std::string folder);
    ~Assets();

    std::string file(std::string_view path) const;
    bool exists(std::string_view path) const;
    /// The bytes of a file, such as "Data/armor.csv"; none when it does not exist.
    std::optional<std::string> read(std::string_view path) const;

    /// None, and no report, for an unknown path.
    Sprite findSprite(std::string_view path) const;
    /// Every sprite below a folder, with numbered frames in their order.
    std::vector<Sprite> spritesIn(std::string_view folder) const;
    /// Throws when there is no such rig.
    const Rig& rig(std::string_view path);
    Fonts& fonts();

private:
    std::string folder_;
    std::map<std::string, SpriteInfo, std::less<>> sprites_;
    std::map<std::string, std::shared_ptr<const Rig>, std::less<>> rigs_;
    std::unique_ptr<Fonts> fonts_;
};

}  // namespace engine
