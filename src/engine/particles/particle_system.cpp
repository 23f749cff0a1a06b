/*
 * Starts runs, emits and moves particles, and tells listeners of hits and of the end. `StartRun`
 * resets the clock and sets `_owesStopped`, which keeps `Update` working after emission ends,
 * until the last particle here and below is gone. An update simulates first and reports
 * afterwards, so listeners run only once the walk over `_particles` is over. Disabling clears the
 * particles and raises no `Stopped`.
 */
#include "engine/particles/particle_system.h"

#include "engine/core/frame.h"
#include "engine/particles/particle_painting.h"
#include "engine/particles/particle_target.h"
#include "engine/physics/physics.h"

namespace gc {

GC_COMPONENT(ParticleSystem);

namespace {

constexpr float kPrewarmStep = 0.05f;

}  // namespace

void ParticleSystem::Describe(Fields& fields) {
  FlatDrawable::Describe(fields);
  _settings.Describe(fields);
  fields.Add("playOnEnable", _playOnEnable);
  fields.Add("destroyWhenStopped", _destroyWhenStopped);
}

void ParticleSystem::Play(Reach reach) {
  for (const auto& system : Reached(reach)) system->StartRun();
}

void ParticleSystem::Stop(Reach reach) {
  // `_owesStopped` stays set, so `Update` goes on moving the particles and raises `Stopped` after
  // the last.
  for (const auto& system : Reached(reach)) system->_isPlaying = false;
}

void ParticleSystem::Clear(Reach reach) {
  for (const auto& system : Reached(reach)) system->_particles.clear();
}

bool ParticleSystem::IsAlive() const {
  const auto isBusy = [](const ParticleSystem& system) {
    return system._isPlaying || !system._particles.empty();
  };
  return isBusy(*this) || std::ranges::any_of(Object().GetAllInChildren<ParticleSystem>(), isBusy,
                                              &Ref<ParticleSystem>::operator*);
}

Bounds ParticleSystem::WorldBounds() const { return ParticleBounds(_settings, _particles); }

void ParticleSystem::Paint(Painter& painter) { PaintParticles(painter, _settings, _particles); }

void ParticleSystem::OnEnable() {
  Frame::On(FramePhase::Effects).Add(this, &ParticleSystem::Update);
  if (PlaysOnEnable()) StartRun();
}

void ParticleSystem::OnDisable() {
  Frame::On(FramePhase::Effects).RemoveAll(this);
  _particles.clear();
  _isPlaying = false;
  _owesStopped = false;
}

std::vector<Ref<ParticleSystem>> ParticleSystem::Reached(Reach reach) {
  if (reach == Reach::SelfOnly) return {this};
  return Object().GetAllInChildren<ParticleSystem>();
}

// Climbs only while the parent object has a system; one without breaks the chain, and the system
// below it goes by its own flag.
bool ParticleSystem::PlaysOnEnable() const {
  const Ref<SceneObject> parent = Object().Parent();
  const Ref<ParticleSystem> above = parent ? parent->Get<ParticleSystem>() : nullptr;
  return above ? above->PlaysOnEnable() : _playOnEnable;
}

Emitter ParticleSystem::Placed() const {
  const Vec3 scale = glm::abs(Object().WorldScale());
  return {Object().Position(), Object().Rotation(), std::max(scale.x, scale.y)};
}

void ParticleSystem::StartRun() {
  if (!IsEnabled() || !Object().IsActive() || (_isPlaying && _settings.loop)) return;

  _isPlaying = true;
  _owesStopped = true;
  // With a delay of 2 the clock starts at -2, and `EmitDue` emits nothing until it passes 0.
  _time = -_settings.delay;
  _owed = 0;
  _needsPrewarm = _settings.prewarm && _particles.empty();
}

void ParticleSystem::Update() {
  if (!_owesStopped || IsDoomed()) return;

  // Not done at `Play`: whoever made the object may have placed it since.
  if (std::exchange(_needsPrewarm, false)) {
    // A `lifetime.y` of 2 takes about 40 steps, and a delay uses up part of them.
    for (float done = 0; done < _settings.lifetime.y; done += kPrewarmStep) Simulate(kPrewarmStep);
  }
  Simulate(Clock::Delta());
  ReportHits();
  ReportStop();
}

void ParticleSystem::Simulate(float seconds) {
  const Emitter emitter = Placed();
  for (Particle& particle : _particles) {
    if (_settings.follow) {
      particle.origin = emitter.position;
      particle.scale = emitter.scale;
    }
    Fly(particle, seconds);
  }
  std::erase_if(_particles, std::mem_fn(&Particle::IsDead));
  // New particles come after the others have flown, since `Emit` already ages them up to the end
  // of this step.
  if (_isPlaying) EmitDue(seconds, emitter);
}

void ParticleSystem::EmitDue(float seconds, const Emitter& emitter) {
  const double from = std::max(_time, 0.0);
  _time += seconds;
  _isPlaying = _settings.loop || _time < _settings.duration;
  const double to = _isPlaying ? _time : _settings.duration;
  if (to <= from) return;

  for (const ParticleBurst& burst : _settings.bursts) {
    // Counts the firings before `time`. With a duration of 2 and a burst at 0.5, a step from 0.4
    // to 0.6 goes from ceil(-0.05) = 0 to ceil(0.05) = 1, so one is due.
    const auto firedBefore = [&](double time) { return std::ceil((time - burst.time) / _settings.duration); };
    const int due = static_cast<int>(firedBefore(to) - firedBefore(from)) * burst.count;
    for (int i = 0; i < due; ++i) Emit(emitter, 0);
  }

  // Each is as old as it would be had it been born on time, so a stream is even at any frame rate.
  _owed += _settings.rate * static_cast<float>(to - from);
  // At a rate of 10, an `_owed` of 2.5 bears particles aged 0.15 and 0.05 seconds and keeps 0.5. A
  // rate of 0 adds nothing, so the division is not reached.
  for (; _owed >= 1; --_owed) Emit(emitter, (_owed - 1) / _settings.rate);
}

void ParticleSystem::Emit(const Emitter& emitter, float age) {
  // A particle over the limit is lost, not postponed: the caller counts it as born all the same.
  if (std::ssize(_particles) >= _settings.maxParticles) return;

  Particle particle = Particle::Born(_settings, emitter, _births++);
  Fly(particle, age);
  if (!particle.IsDead()) _particles.push_back(particle);
}

void ParticleSystem::Fly(Particle& particle, float seconds) {
  const Vec3 from = particle.Position();
  particle.Fly(_settings, seconds);

  const Vec3 way = particle.Position() - from;
  if (_settings.collidesWith == LayerMask() || Approximately(way, Vec3())) return;
  if (const auto hit = Physics::Raycast({from, Normalized(way)}, Length(way), _settings.collidesWith)) {
    particle.age = particle.lifetime;
    _hits.push_back({hit->collider->Object(), hit->point});
  }
}

void ParticleSystem::ReportHits() {
  for (const Hit& hit : std::exchange(_hits, {})) {
    // An earlier listener may have switched this system off, or destroyed the next object on the
    // list.
    if (!IsActiveAndEnabled()) return;
    if (!hit.object) continue;

    if (const auto target = hit.object->GetInParents<ParticleTarget>()) {
      Guarded(target.Life(), [&] { target->OnParticleHit(*this, hit.point); });
    }
  }
}

void ParticleSystem::ReportStop() {
  if (!_owesStopped || IsAlive()) return;

  // Cleared before the event, so a listener that calls `Play` starts a run that owes its own
  // `Stopped`.
  _owesStopped = false;
  if (_destroyWhenStopped) Object().Destroy();
  Stopped.Raise();
}

}  // namespace gc
