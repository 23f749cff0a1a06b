// Smooths edges by blurring along them. For the WORLD it also lays on the contact shading; there
// alpha is 0 under text, sprites and particles, which are smooth already and are left alone.

uniform vec2 uTexel;
uniform sampler2D uCreases;
uniform float uCreaseStrength;

vec4 Tap(vec2 uv) { return textureLod(_MainTex, uv, 0.0); }

vec4 Pixel(vec2 uv) {
  vec4 here = Tap(uv);
  vec4 sw = Tap(uv + uTexel * vec2(-0.5, -0.5));
  vec4 se = Tap(uv + uTexel * vec2(0.5, -0.5));
  vec4 nw = Tap(uv + uTexel * vec2(-0.5, 0.5));
  vec4 ne = Tap(uv + uTexel * vec2(0.5, 0.5));

  // The edge is found in the channel that changes most, so that equally bright colours count too.
  vec4 dx = se + ne - sw - nw;
  vec4 dy = nw + ne - sw - se;
  vec4 change = dx * dx + dy * dy;
  float most = max(max(change.r, change.g), change.b);
  vec2 along = most == change.g ? vec2(-dy.g, dx.g) : most == change.r ? vec2(-dy.r, dx.r) : vec2(-dy.b, dx.b);
  along /= max(sqrt(most), 1e-4);
  float reach = clamp(0.45 / max(min(abs(along.x), abs(along.y)), 0.01), 0.6, 2.5);
  vec2 stride = along * uTexel * reach;
  vec4 smoothed = 0.3 * (Tap(uv + stride) + Tap(uv - stride)) + 0.2 * here + 0.05 * (sw + se + nw + ne);

  // Having stepped past the end of the edge, the taps are unlike anything near this pixel.
  smoothed = clamp(smoothed, min(here, min(min(sw, se), min(nw, ne))), max(here, max(max(sw, se), max(nw, ne))));
  float edge = smoothstep(0.0005, 0.004, most);
#ifdef WORLD
  float bare = min(min(sw.a, se.a), min(nw.a, ne.a));
  vec3 color = mix(here.rgb, smoothed.rgb, edge * smoothstep(0.6, 1.0, bare));
  float crease = textureLod(uCreases, uv, 0.0).r * uCreaseStrength * here.a;
  return vec4(color * mix(vec3(1.0), color * vec3(0.55, 0.52, 0.6), crease), 1.0);
#else
  return mix(here, smoothed, edge);
#endif
}
