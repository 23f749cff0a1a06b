// A liquid: the inside of its container, cut off at a wavy height. Seen through the cut, the far
// wall stands in for the liquid's top.
#pragma double_sided

uniform vec4 _Volume;  // The middle of the top in the world, and the container's height.
uniform vec4 _Waves;   // Swell, ripple, frequency, phase.

// Round bubbles, one to a cell, rising in columns.
float Bubbles(vec2 at, float phase) {
  float column = floor(at.x);
  float luck = fract(sin(column * 12.9898) * 43758.5453);
  at.y -= phase * (1.5 + 2.0 * luck) + 7.0 * luck;
  float size = 0.42 * fract(sin(column * 3.1 + floor(at.y) * 7.7) * 9631.7) - 0.06;
  float from = length(fract(at) - 0.5);
  return smoothstep(size, size - 0.06, from) * (0.45 + 0.55 * smoothstep(size - 0.16, size - 0.05, from));
}

void Shade(inout Surface surface) {
  vec3 at = (surface.position - _Volume.xyz) / _Volume.w;
  float phase = _Waves.w;
  vec2 ripple = at.xz * _Waves.z * 3.0;
  float height = _Waves.x * 0.1 * (sin(at.x * 5.0 + phase * 3.0) + sin(at.z * 4.0 - phase * 2.3)) +
                 _Waves.y * 0.06 * (sin(ripple.x + phase * 7.0) + sin(ripple.y * 1.3 - phase * 5.0));
  float depth = height - at.y;
  if (depth < 0.0) discard;

  float foam = smoothstep(0.022, 0.01, depth);
  if (surface.front) {
    vec3 toEye = uEye.xyz - _Volume.xyz * uEye.w;
    float across = dot(at.xz, normalize(vec2(-toEye.z, toEye.x) + 1e-4));
    foam = max(foam, Bubbles(vec2(across, at.y) * 11.0, phase) * min(_Waves.y * 8.0, 1.0));
  } else {
    surface.normal = normalize(vec3(_Waves.y * cos(ripple.x + phase * 7.0), 1.0, _Waves.y * cos(ripple.y - phase * 5.0)));
    surface.color = mix(surface.color, vec3(1.0), 0.1);
  }
  surface.color = mix(surface.color, vec3(1.0), 0.75 * foam);
  surface.alpha = mix(surface.alpha, 0.9, foam);
}
