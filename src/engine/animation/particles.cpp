/*
 * Moves, ages, emits and draws simple particles. Each step first moves the living ones and drops
 * those whose life is over, then emits what has fallen due, so a newborn is first painted where it
 * was born. Emission runs on a clock and a count of particles owed, both set by play; living
 * particles go on after emission ends.
 */
#include "engine/animation/particles.h"

#include "engine/output/painter.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

float draw(Between range) {
    return world().cosmeticRandom().range(range.low, range.high);
}

}  // namespace

void ParticleSystem::play() {
    emitting_ = true;
    // The clock runs up from below zero through the delay, and the burst waits as a debt until it
    // gets there.
    time_ = -emitter.delay;
    owed_ = static_cast<float>(emitter.burst);
}

void ParticleSystem::simulate(float duration) {
    constexpr float stride = 0.1F;
    play();
    // Only whole strides are run: 2.05 seconds make 20, and less than 0.1 merely starts the
    // system.
    for (auto strides = static_cast<int>(duration / stride); strides > 0; --strides) advance(stride);
}

void ParticleSystem::onEnable() {
    if (playOnEnable) play();
}

void ParticleSystem::update() {
    advance(world().time().delta);
}

void ParticleSystem::advance(float delta) {
    for (Particle& particle : particles_) {
        particle.age += delta;
        // The exponential makes drag alone independent of the frame rate: with a drag of 1, about
        // 0.37 of the speed is left after a second.
        particle.velocity = (particle.velocity + emitter.gravity * delta) * std::exp(-emitter.drag * delta);
        particle.position += particle.velocity * delta;
        particle.rotation += particle.spin * delta;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });

    if (!emitting_) return;
    time_ += delta;
    if (time_ < 0) return;
    // The fraction carries over: a rate of 25 over 0.1 seconds owes 2.5, emits 2 and keeps 0.5.
    for (owed_ += emitter.rate * delta; owed_ >= 1; owed_ -= 1) emit();
    // Tested after emitting, so a duration of 0 still lets the burst out.
    emitting_ = emitter.loop || time_ < emitter.duration;
}

void ParticleSystem::emit() {
    const Vec2 heading = Vec2::polar(draw(emitter.direction));
    const Vec2 scatter{draw({-0.5F, 0.5F}), draw({-0.5F, 0.5F})};
    // The offset and the velocity share one heading, so with positive radius and speed a particle
    // flies outwards from its scattered point.
    particles_.push_back({.position = emitter.area * scatter + heading * draw(emitter.radius),
                          .velocity = heading * draw(emitter.speed),
                          .size = draw(emitter.size),
                          .rotation = draw(emitter.rotation),
                          .spin = draw(emitter.spin),
                          .life = draw(emitter.life)});
}

void ParticleSystem::paint(Painter& painter) const {
    if (!emitter.sprite) return;
    // Width 1 and height in proportion: a sprite of 64 by 32 gives 1 by 0.5.
    const Vec2 shape = emitter.sprite.size() / emitter.sprite.size().x;
    // Every particle is drawn from the pictures of the largest size that the system's particles take (up to twice the
    // size it is shown at), rather than read in each size that they pass through as they grow or shrink.
    const float largest =
        std::max(std::abs(emitter.size.low), std::abs(emitter.size.high)) * std::max(1.F, emitter.endScale);
    if (largest <= 0) return;
    for (const Particle& particle : particles_) {
        const float t = particle.age / particle.life;
        // The small terms avoid division by zero and show a particle fully at birth when fadeIn is
        // 0. With a fadeOut of 0.4, presence at t 0.8 is about 0.5.
        const float presence =
            std::min({1.F, (t + 1e-4F) / (emitter.fadeIn + 1e-4F), (1 - t) / (emitter.fadeOut + 1e-4F)});
        const Color color = mix(emitter.color, emitter.endColor, t);
        const float heading =
            emitter.facesMotion ? std::atan2(particle.velocity.y, particle.velocity.x) / radiansPerDegree : 0;
        const Transform place = Transform::of(particle.position, particle.rotation + heading, {1, 1});
        const float shown = particle.size * mix(1, emitter.endScale, t) / largest;
        painter.within(place * Transform::of({}, 0, {shown, shown}), place)
            .sprite(emitter.sprite, Rect::around({}, shape * largest), color.withAlpha(color.a * presence),
                    emitter.additive);
    }
}

}  // namespace engine
