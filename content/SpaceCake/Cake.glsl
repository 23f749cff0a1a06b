// Sponge that browns from its crown as _Blend rises, and chars from 0.85 on, which is where the baking fails.
uniform float _Blend;

void Shade(inout Surface surface) {
  float crown = clamp(surface.normal.y * 0.5 + 0.5, 0.0, 1.0);
  float browning = smoothstep(0.05, 0.55, _Blend);
  surface.color *= mix(vec3(1.0), mix(vec3(1.15, 1.0, 0.8), vec3(0.8, 0.62, 0.5), crown), browning);
  surface.color = mix(surface.color, vec3(0.26, 0.21, 0.2), smoothstep(0.845, 0.88, _Blend) * (0.6 + 0.4 * crown));
  surface.glossiness = mix(0.8, 0.3, browning);
}
