// Smooths edges by blurring along them. For the WORLD it also lays on the contact shading; there alpha is 0 under
// text, sprites and particles, which are smooth already and are left alone.

uniform vec2 uTexel;
uniform sampler2D uCreases;
uniform float uCreaseStrength;

float Brightest(vec3 color) { return max(color.r, max(color.g, color.b)); }

vec4 Pixel(vec2 uv) {
  ivec2 at = ivec2(uv / uTexel);
  ivec2 low = max(at - 1, 0);
  ivec2 high = min(at + 1, textureSize(_MainTex, 0) - 1);
  vec4 here = texelFetch(_MainTex, at, 0);
  vec4 sw = texelFetch(_MainTex, low, 0);
  vec4 se = texelFetch(_MainTex, ivec2(high.x, low.y), 0);
  vec4 nw = texelFetch(_MainTex, ivec2(low.x, high.y), 0);
  vec4 ne = texelFetch(_MainTex, high, 0);

  // The edge is found in the channel that changes most, so that equally bright colours count too.
  vec3 dx = (se + ne - sw - nw).rgb;
  vec3 dy = (nw + ne - sw - se).rgb;
  vec3 change = dx * dx + dy * dy;
  float most = Brightest(change);
  vec2 along = most == change.g ? vec2(-dy.g, dx.g) : most == change.r ? vec2(-dy.r, dx.r) : vec2(-dy.b, dx.b);
  along *= inversesqrt(max(most, 1e-8));

  // The nearer an edge runs to a row or a column, the longer its steps are.
  vec2 stride = along * uTexel * mix(2.4, 0.75, min(3.0 * min(abs(along.x), abs(along.y)), 1.0));
  vec4 smoothed = 0.3 * (textureLod(_MainTex, uv + stride, 0.0) + textureLod(_MainTex, uv - stride, 0.0)) +
                  0.32 * here + 0.02 * (sw + se + nw + ne);

  // Having stepped past the end of the edge, the taps are unlike anything near this pixel.
  smoothed = clamp(smoothed, min(here, min(min(sw, se), min(nw, ne))), max(here, max(max(sw, se), max(nw, ne))));
#ifdef WORLD
  float bare = min(here.a, min(min(sw.a, se.a), min(nw.a, ne.a)));
  vec3 color = mix(here.rgb, smoothed.rgb, clamp(bare * 2.5 - 1.5, 0.0, 1.0));
  float crease = textureLod(uCreases, uv, 0.0).r * uCreaseStrength * here.a;
  vec3 hue = color + (1.0 - Brightest(color));
  return vec4(color * mix(vec3(1.0), hue * vec3(0.66, 0.6, 0.68), crease), 1.0);
#else
  return smoothed;
#endif
}
