/*
 * Serves the built assets of one folder. The constructor reads the whole sprite index into a
 * sorted map, and Sprite handles point at its entries, so they are valid only as long as the
 * Assets lives. Rigs and fonts are made on first demand and then kept. Lookup of a sprite by path
 * goes through the current world, which reports an unknown one.
 */
#include "engine/core/assets.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/animation/armature.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/output/fonts.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// A missing or null key gives the fallback; a value that is there must hold two numbers, or the
// JSON library throws.
Vec2 vectorOf(const Json& owner, const char* key, Vec2 fallback = {}) {
    const auto found = owner.find(key);
    return found == owner.end() || found->is_null() ? fallback : Vec2{found->at(0), found->at(1)};
}

Property propertyNamed(const std::string& name) {
    static const std::map<std::string, Property> properties{
        {"x", Property::X},           {"y", Property::Y},           {"rotation", Property::Rotation},
        {"scaleX", Property::ScaleX}, {"scaleY", Property::ScaleY}, {"alpha", Property::Alpha}};
    const auto found = properties.find(name);
    if (found == properties.end()) throw std::runtime_error("unknown rig property " + name);
    return found->second;
}

// Bones refer to each other by their index in file order. A parent is sought only among the bones
// already read, so it must be listed before its children; a name not found gives -1, as does
// having no parent.
Rig parseRig(const Json& source) {
    Rig rig;
    const auto boneNamed = [&rig](const std::string& name) {
        const auto found = std::ranges::find(rig.bones, name, &Rig::Bone::name);
        return found == rig.bones.end() ? -1 : static_cast<int>(found - rig.bones.begin());
    };
    const auto textOf = [](const Json& owner, const char* key) {
        return owner.contains(key) && owner[key].is_string() ? owner[key].get<std::string>() : std::string();
    };
    for (const Json& bone : source.at("bones")) {
        rig.bones.push_back({.name = bone.at("name"),
                             .parent = boneNamed(textOf(bone, "parent")),
                             .position = vectorOf(bone, "at"),
                             .rotation = bone.value("rotation", 0.F),
                             .scale = vectorOf(bone, "scale", {1, 1}),
                             .alpha = bone.value("alpha", 1.F),
                             .sprite = textOf(bone, "sprite")});
    }
    for (const auto& [name, animation] : source.at("animations").items()) {
        Rig::Animation& parsed = rig.animations[name];
        parsed.duration = animation.at("duration");
        for (const Json& track : animation.at("tracks")) {
            const int bone = boneNamed(track.at("bone"));
            // Unlike a parent, a track's bone must exist, since there would be nothing to move.
            if (bone < 0)
                throw std::runtime_error("animation " + name + " moves the unknown bone " + textOf(track, "bone"));
            Curve curve;
            for (const Json& key : track.at("keys")) curve.push_back({key.at(0), key.at(1)});
            parsed.tracks.push_back({bone, propertyNamed(track.at("property")), std::move(curve)});
        }
    }
    return rig;
}

}  // namespace

// An empty path means no picture on purpose and is not reported.
Sprite::Sprite(std::string_view path) {
    if (path.empty()) return;
    *this = world().assets().findSprite(path);
    if (!info_) reportMissing("sprite", path);
}

Assets::Assets(std::string folder) : folder_(std::move(folder)) {
    // Parsing is told not to throw: broken text comes out as a discarded value, so the check below
    // catches it along with a missing file.
    const Json index = Json::parse(read("sprites.json").value_or(""), nullptr, false);
    if (!index.is_object()) throw std::runtime_error("no built assets in " + folder_);
    for (const auto& [path, entry] : index.items()) {
        SpriteInfo info{path, vectorOf(entry, "size"), vectorOf(entry, "pivot", {0.5F, 0.5F})};
        if (const auto border = entry.find("border"); border != entry.end() && border->is_array()) {
            // The file lists the edges as left, top, right, bottom.
            info.border = Insets(border->at(0), border->at(1), border->at(2), border->at(3));
        }
        info.density = entry.value("density", info.density);
        // Map entries keep their address, which lets `findSprite` hand out pointers to them.
        sprites_.emplace(path, std::move(info));
    }
}

Assets::~Assets() = default;

std::string Assets::file(std::string_view path) const {
    return cat(folder_, '/', path);
}

bool Assets::exists(std::string_view path) const {
    // The overload with an error code does not throw; a path that cannot be examined counts as
    // absent, and so does a folder.
    std::error_code ignored;
    return std::filesystem::is_regular_file(file(path), ignored);
}

std::optional<std::string> Assets::read(std::string_view path) const {
    if (!exists(path)) return std::nullopt;
    std::ostringstream bytes;
    // Binary mode keeps line endings as they are. An empty file gives an empty string, not none.
    bytes << std::ifstream(file(path), std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

Sprite Assets::findSprite(std::string_view path) const {
    const auto found = sprites_.find(path);
    return found == sprites_.end() ? Sprite() : Sprite(&found->second);
}

std::vector<Sprite> Assets::spritesIn(std::string_view folder) const {
    // The closing slash keeps "ui" from matching "uikit/a". An empty folder gives an empty prefix,
    // which matches every sprite.
    const std::string prefix = cat(folder, folder.empty() || folder.ends_with('/') ? "" : "/");
    std::vector<Sprite> result;
    // The map is sorted, so all paths with the prefix stand together from its lower bound on.
    for (auto at = sprites_.lower_bound(prefix); at != sprites_.end() && at->first.starts_with(prefix); ++at) {
        result.emplace_back(&at->second);
    }
    const auto naturalOrder = [](Sprite sprite) {
        const std::string_view path = sprite.path();
        // Compares the path without its closing digits, then the length, then the path: "run2"
        // comes before "run10", which plain text order would reverse. The views point into the
        // index, not into the copied handle.
        return std::tuple(path.substr(0, path.find_last_not_of("0123456789") + 1), path.size(), path);
    };
    std::ranges::sort(result, {}, naturalOrder);
    return result;
}

const Rig& Assets::rig(std::string_view path) {
    auto found = rigs_.find(path);
    if (found == rigs_.end()) {
        const auto source = read(cat(path, ".json"));
        if (!source) throw std::runtime_error(cat("missing rig \"", path, '"'));
        // Stored only after parsing succeeds, so a rig that fails throws again on the next
        // request. Rigs are never dropped, so the returned reference lasts as long as the Assets.
        found = rigs_.emplace(path, std::make_shared<Rig>(parseRig(Json::parse(*source)))).first;
    }
    return *found->second;
}

Fonts& Assets::fonts() {
    if (!fonts_) fonts_ = std::make_unique<Fonts>(*this);
    return *fonts_;
}

}  // namespace engine
