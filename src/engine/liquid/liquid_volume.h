#pragma once

#include "engine/render/mesh_renderer.h"

namespace gc {

/// A liquid in a container. Its model is the container's inside as a closed solid, of which it shows the part
/// below its level. Its top stays level with the world, however the container is turned.
class LiquidVolume : public MeshRenderer {
 public:
  void Describe(Fields& fields) override;

  /// From 0, empty, to 1: the share of the container's height.
  float Level() const { return _level; }
  void SetLevel(float level) { _level = Clamp01(level); }
  /// The height of a slow swell; 1 is a storm.
  float Turbulence1() const { return _turbulence1; }
  void SetTurbulence1(float turbulence) { _turbulence1 = turbulence; }
  /// The height of quick ripples, which come with rising bubbles; 0.1 is a good boil.
  float Turbulence2() const { return _turbulence2; }
  void SetTurbulence2(float turbulence) { _turbulence2 = turbulence; }
  /// How close together the ripples are.
  float Frequency() const { return _frequency; }
  void SetFrequency(float frequency) { _frequency = frequency; }
  float Speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  void AddTo(DrawList& list) override;

 protected:
  void OnCreate() override;
  void OnUpdate() override { _phase += _speed * Clock::Delta(); }

 private:
  float _level = 0.5f;
  float _turbulence1 = 0;
  float _turbulence2 = 0;
  float _frequency = 4;
  float _speed = 1;
  Color _color{0.25f, 0.7f, 0.96f, 0.6f};
  float _phase = 0;
  Asset<Material> _material;
};

}  // namespace gc
