/*
 * Moves, scales, fades and measures nodes on the canvas, and turns pictures into sprite
 * descriptions. The rectangle helpers work in two dimensions and carry depth along separately,
 * while the viewport helpers all rest on one rectangle centred on the origin. The screen ratio
 * helpers share one factor.
 */
#include "frame/views/node_helper.h"

#include <stdexcept>

#include "frame/rules/numeric.h"
#include "ui/kit.h"

namespace game::ROHelper {
namespace {

constexpr float designRatio = 0.56F;

// The factor shrinks things on wide screens and never enlarges them. A screen of 1536 by 2048 has
// a ratio of 0.75 and gives 0.56 / 0.75, about 0.75; one of 1080 by 2400 would give 1.24 and is
// held at 1.
float wideScreenFactor() {
    const Vec2 screen = world().screenSize();
    return std::min(designRatio / (screen.x / screen.y), 1.F);
}

// A rectangle has no depth, so z comes from `depth`. Extents are half sizes: 100 by 40 gives 50
// and 20.
Bounds boxOf(engine::Rect rect, const Bounds& depth = {}) {
    return {{rect.centre().x, rect.centre().y, depth.center.z}, {rect.width() / 2, rect.height() / 2, depth.extents.z}};
}

SpriteInfo wholeSprite(Sprite texture, float unitsToWorldUnit) {
    // A picture 256 wide spans 2 world units at 128 units each, and 2.56 at 100.
    return {.path = std::string(texture.path()), .size = texture.size() * canvasUnitsPerWorldUnit / unitsToWorldUnit};
}

}  // namespace

void PlayClipAtPoint(std::string_view clip, float volume) {
    world().audio().playEffect(clip, volume);
}

void SetPositionX(Node& node, float value) {
    node.setWorldPosition({value, node.worldPosition().y});
}

void SetPositionY(Node& node, float value) {
    node.setWorldPosition({node.worldPosition().x, value});
}

void SetPositionZ(Node& node, float value) {
    // Sorting orders are whole numbers, so a fraction is lost: 2.4 becomes 2.
    node.sortingOrder = roundToInt(value);
}

float GetTransformPositionXAndAddValue(const Node& node, float value) {
    return node.worldPosition().x + value;
}

float GetTransformPositionYAndAddValue(const Node& node, float value) {
    return node.worldPosition().y + value;
}

float GetTransformPositionZAndAddValue(const Node& node, float value) {
    return static_cast<float>(node.sortingOrder.value_or(0)) + value;
}

void FadeAllToolkitTextMeshesChildren(const Node& node, float alpha, float time) {
    for (Text* text : node.getAllInChildren<Text>()) fadeTo(*text, alpha, time);
}

void ReplayAll(ParticleSystem& system) {
    for (ParticleSystem* each : system.node().getAllInChildren<ParticleSystem>()) {
        // Clearing first removes particles left from the last run.
        each->clear();
        each->play();
    }
}

Bounds TransformBounds(const Node& node, const Bounds& local) {
    return boxOf(node.worldTransform().bounds(Rect(local)), local);
}

// Does not always undo `TransformBounds`, since each step takes an enclosing box. With a turn of
// 45 degrees, a square of side 100 becomes one of about 141, and comes back as 200.
Bounds InverseTransformBounds(const Node& node, const Bounds& onCanvas) {
    return boxOf(node.worldTransform().inverse().bounds(Rect(onCanvas)), onCanvas);
}

void DebugDrawRect(engine::Rect rect, Color color, float duration) {
    constexpr float thickness = 2;
    const ui::Box frame = ui::Box(world().scenes().active()).group("debugRect").order(ui::orders::host);
    frame.size(rect.width(), rect.height()).offset(rect.centre());
    for (const Vec2 edge : {Anchor::Bottom, Anchor::Top})
        frame.add<Image>("", color).size(rect.width(), thickness).at(edge);
    for (const Vec2 edge : {Anchor::Left, Anchor::Right})
        frame.add<Image>("", color).size(thickness, rect.height()).at(edge);
    Node& node = frame.node();
    // The timer sits on the very node that it destroys, so the outline needs no other owner.
    node.add<Component>().callAfter(duration, [&node] { node.destroy(); });
}

engine::Rect ViewPortInCamWorldRect() {
    return engine::Rect::around({}, world().canvasSize());
}

Bounds ViewPortInCamWorldBounds() {
    return boxOf(ViewPortInCamWorldRect());
}

// The canvas has its origin in the middle, so (0.5, 0.5) gives (0, 0).
Vec2 ViewPortToWorldPosInCam(Vec2 viewport) {
    return ViewPortInCamWorldRect().at(viewport);
}

void Set2DWorldPositionByCollider2DWithAnchor(Node& node, Vec2 position, Vec2 anchor) {
    // Shifts the node by the gap between the target and the anchor point. With the node at 100,
    // its anchor at 120 and a target of 300, the node goes to 280 and the anchor lands on 300.
    node.setWorldPosition(node.worldPosition() + position - node.worldRect().at(anchor));
}

void Set2DWorldPositionByCollider2D(Node& node, Vec2 position) {
    Set2DWorldPositionByCollider2DWithAnchor(node, position, Anchor::Centre);
}

// Multiplies the present value, so a second call on a wide screen shrinks it again. Call it once
// per layout; the same goes for `ScaleByScreenRatio`.
void PlaceByScreenRatio(Node& node) {
    node.position.y *= wideScreenFactor();
}

void ScaleByScreenRatio(Node& node) {
    node.scale = node.scale * wideScreenFactor();
}

Vec2 GetScaleByScreenRatio(const Node& node) {
    return wideScreenFactor() < 1 ? node.scale * wideScreenFactor() : Vec2{1, 1};
}

Sprite LoadPNG(std::string_view path) {
    const Sprite picture = world().assets().findSprite(path);
    if (!picture) throw std::invalid_argument(cat("no picture \"", path, '"'));
    return picture;
}

SpriteInfo MCreateSprite(Sprite texture) {
    return wholeSprite(texture, 100);
}

SpriteInfo CreateSprite(Sprite texture) {
    return wholeSprite(texture, 128);
}

}  // namespace game::ROHelper
