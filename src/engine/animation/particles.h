#pragma once

#include <vector>

#include "engine/core/assets.h"
#include "engine/scene/node.h"

namespace engine {

/// A value drawn evenly between two bounds.
struct Between {
    float low = 0;
    float high = low;
};

/// Lengths are canvas units, angles degrees, times seconds of game time.
struct Emitter {
    Sprite sprite;
    /// Particles made at once when the system starts.
    int burst = 0;
    /// Particles made each second after that, for `duration` or, when it loops, for ever.
    float rate = 0;
    float duration = 0;
    bool loop = false;
    float delay = 0;
    Between life{1};
    /// The size of the box, around the node, in which particles are born.
    Vec2 area;
    /// How far along its direction a particle is born.
    Between radius;
    Between direction{0, 360};
    Between speed;
    Vec2 gravity;
    /// The fraction of its speed that a particle loses in a second.
    float drag = 0;
    /// The particle's width.
    Between size{24};
    /// Multiplies the size by the end of the particle's life.
    float endScale = 1;
    Between rotation;
    Between spin;
    /// Turns the sprite's x axis along the particle's path.
    bool facesMotion = false;
    Color color;
    Color endColor = color;
    /// The fractions of its life over which a particle appears and vanishes.
    float fadeIn = 0.1F;
    float fadeOut = 0.4F;
    bool additive = false;
};

/// Draws particles in its node's space. It starts afresh whenever the node becomes active.
class ParticleSystem : public Component {
public:
    explicit ParticleSystem(const Emitter& emitter) : emitter(emitter) {}

    Emitter emitter;
    bool playOnEnable = true;

    /// Starts emitting from the beginning; living particles stay.
    void play();
    /// Stops emitting; living particles finish.
    void stop() { emitting_ = false; }
    void clear() { particles_.clear(); }
    /// Starts the system and runs it ahead, so that a looping one is in full flow when first seen.
    void simulate(float duration);
    bool playing() const { return emitting_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void onEnable() override;
    void onDisable() override { clear(); }
    void update() override;
    void paint(Painter& painter) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float rotation;
        float spin;
        float life;
        float age = 0;
    };

    void advance(float delta);
    void emit();

    std::vector<Particle> particles_;
    float time_ = 0;
    float owed_ = 0;
    bool emitting_ = false;
};

}  // namespace engine
