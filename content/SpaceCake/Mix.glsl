// Butter and chocolate, stirred together as _Timeposition goes from 0 to 1. On a disc, uv runs round and inward.
uniform float _Timeposition;

void Shade(inout Surface surface) {
  float spiral = sin(6.2832 * (surface.uv.x * 2.0 + surface.uv.y * (1.0 + 2.0 * _Timeposition)));
  float marbling = smoothstep(0.0, 0.15, _Timeposition) * (1.0 - 0.85 * smoothstep(0.55, 1.0, _Timeposition));
  surface.color = mix(surface.color, vec3(0.42, 0.22, 0.12), smoothstep(0.2, 0.5, spiral) * marbling);
  surface.color = mix(surface.color, vec3(1.0, 0.93, 0.75), smoothstep(0.75, 0.9, -spiral) * marbling);
}
