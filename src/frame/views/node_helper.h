#pragma once

#include <string_view>
#include <vector>

#include "engine/core/assets.h"
#include "engine/widgets/graphic.h"
#include "frame/rules/helper.h"

namespace engine {
class ParticleSystem;
}

// The helpers that work on nodes and pictures. Positions are on the canvas, which is also the only camera's view, and
// a node's z is its sorting order.
namespace game::ROHelper {

/// Plays an effect once, by its name.
void PlayClipAtPoint(std::string_view clip, float volume = 1);

void SetPositionX(Node& node, float value);
void SetPositionY(Node& node, float value);
void SetPositionZ(Node& node, float value);
inline constexpr auto SetTransformPositionX = SetPositionX;
inline constexpr auto SetTransformPositionY = SetPositionY;
inline constexpr auto SetTransformPositionZ = SetPositionZ;
float GetTransformPositionXAndAddValue(const Node& node, float value);
float GetTransformPositionYAndAddValue(const Node& node, float value);
float GetTransformPositionZAndAddValue(const Node& node, float value);

inline void SetAlpha(Graphic& graphic, float alpha) {
    graphic.color.a = alpha;
}
inline constexpr auto SetGraphicAlpha = SetAlpha;
void FadeAllToolkitTextMeshesChildren(const Node& node, float alpha, float time);
/// Restarts every particle system on and below the system's node.
void ReplayAll(ParticleSystem& system);

/// The smallest box that holds the given one after it is taken from the node's space to the canvas, and the reverse.
Bounds TransformBounds(const Node& node, const Bounds& local);
Bounds InverseTransformBounds(const Node& node, const Bounds& onCanvas);
/// Outlines the rectangle in the active scene for a while.
void DebugDrawRect(engine::Rect rect, Color color, float duration);

engine::Rect ViewPortInCamWorldRect();
Bounds ViewPortInCamWorldBounds();
/// `viewport` runs from (0, 0) at the screen's bottom left to (1, 1).
Vec2 ViewPortToWorldPosInCam(Vec2 viewport);
inline constexpr auto ViewPortToCanvasPos = ViewPortToWorldPosInCam;
/// Moves the node so that the `anchor` point of its rectangle lands on the position.
void Set2DWorldPositionByCollider2DWithAnchor(Node& node, Vec2 position, Vec2 anchor);
void Set2DWorldPositionByCollider2D(Node& node, Vec2 position);

// These three act only on screens wider than 0.56 of their height.
void PlaceByScreenRatio(Node& node);
void ScaleByScreenRatio(Node& node);
/// (1, 1) on a narrower screen.
Vec2 GetScaleByScreenRatio(const Node& node);

/// Throws when there is no such picture.
Sprite LoadPNG(std::string_view path);
inline constexpr auto LoadImageFromStreamingAssets = LoadPNG;
/// The whole picture, hung by its middle, with 100 or 128 of its units to a world unit.
SpriteInfo MCreateSprite(Sprite texture);
SpriteInfo CreateSprite(Sprite texture);

inline Node& GetRectTransform(const Component& component) {
    return component.node();
}

template <class T>
T& AddOrGetComponent(Node& node) {
    T* existing = node.get<T>();
    return existing ? *existing : node.add<T>();
}

/// The node's own component comes first, and then again among those that the search finds.
template <class T>
std::vector<T*> GetComponentInSelfAndChildren(const Node& node, bool includeInactive) {
    std::vector<T*> found = node.getAllInChildren<T>(includeInactive ? Search::All : Search::ActiveOnly);
    if (T* own = node.get<T>()) found.insert(found.begin(), own);
    return found;
}

}  // namespace game::ROHelper
