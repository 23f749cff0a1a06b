#pragma once

#include <span>
#include <vector>

#include "engine/particles/particle.h"
#include "engine/render/drawable.h"

namespace gc {

/// Emits and draws particles on scaled time: in the world, or in canvas order when it is below a canvas.
/// Switching it off clears it. The fields are in docs/effects.md.
class ParticleSystem : public FlatDrawable {
 public:
  /// Whether an operation also goes to the systems on the objects below.
  enum class Reach { WithChildren, SelfOnly };

  void Describe(Fields& fields) override;

  /// Starts a run, or starts it over; a loop that is playing goes on as it is. Nothing while it is switched
  /// off.
  void Play(Reach reach = Reach::WithChildren);
  /// Emits no more. The particles live out their lives.
  void Stop(Reach reach = Reach::WithChildren);
  /// Removes the particles. It goes on emitting.
  void Clear(Reach reach = Reach::WithChildren);

  /// From `Play` until `Stop` or the end of its one run.
  bool IsPlaying() const { return _isPlaying; }
  /// It or a system below it is playing or has particles.
  bool IsAlive() const;
  std::span<const Particle> Particles() const { return _particles; }

  /// Particles a second.
  float Rate() const { return _settings.rate; }
  void SetRate(float rate) { _settings.rate = rate; }

  /// It has played, and is alive no longer. Not raised by switching it off.
  Event<> Stopped;

  Bounds WorldBounds() const override;
  int Order() const override { return _settings.order; }
  void Paint(Painter& painter) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Hit {
    Ref<SceneObject> object;
    Vec3 point;
  };

  std::vector<Ref<ParticleSystem>> Reached(Reach reach);
  bool PlaysOnEnable() const;
  Emitter Placed() const;

  void StartRun();
  void Update();
  void Simulate(float seconds);
  void EmitDue(float seconds, const Emitter& emitter);
  void Emit(const Emitter& emitter, float age);
  void Fly(Particle& particle, float seconds);
  void ReportHits();
  void ReportStop();

  ParticleSettings _settings;
  bool _playOnEnable = true;  ///< A system whose parent object has one too goes by that one's.
  bool _destroyWhenStopped = false;

  std::vector<Particle> _particles;
  std::vector<Hit> _hits;  ///< Reported after the step, since a listener may do anything to this system.
  double _time = 0;        ///< Since `Play` and the delay.
  float _owed = 0;         ///< The fraction of a particle that the rate has added up.
  int _births = 0;
  bool _isPlaying = false;
  bool _needsPrewarm = false;
  bool _owesStopped = false;  ///< It has played since `Stopped` was last raised.
};

}  // namespace gc
