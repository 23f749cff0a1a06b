// Draws a mesh. A surface shader's text follows this file and defines Shade().
//
// It is written for a software rasteriser. There, changing a uniform of the fragment stage costs thirty times as much
// as one of the vertex stage, so what differs between draws is handed on from the vertices. And dull surfaces, which
// fill most of a picture, are lit PER_VERTEX, once in the sun and once in the shade: a pixel only mixes the two.

struct Surface {
  vec3 position;  // In the world.
  vec3 normal;
  vec2 uv;
  vec3 color;
  float alpha;
  vec3 emission;
  float metallic;
  float glossiness;
  float unlit;
  float glass;
  bool front;
};

VARYING vec2 vUv;
VARYING vec3 vInShadowMap;
#ifdef PER_VERTEX
VARYING vec3 vInShade;
VARYING vec3 vInSun;
#else
VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec4 vColor;
flat VARYING vec4 vFinish;
flat VARYING vec3 vEmission;
#endif

uniform vec4 uEye;  // A point; for an orthographic camera a direction, with w = 0.
uniform vec3 uForward;
uniform vec3 uToLight;
uniform vec3 uKeyColor;
uniform vec3 uSkyColor;
uniform vec3 uFloorColor;
uniform float uFill;
uniform vec4 uShadow;  // The region's share of the map (xy), normal offset, strength.

float Brightest(vec3 color) { return max(color.r, max(color.g, color.b)); }

// Premultiplied. `sunlit` is how much of the key light arrives.
vec4 Light(Surface s, float sunlit) {
#ifdef PER_VERTEX
  // The way to the eye from the corners of a floor says nothing about its middle.
  vec3 toEye = -uForward;
#else
  vec3 toEye = normalize(uEye.xyz - s.position * uEye.w);
#endif
  float facing = clamp(dot(s.normal, toEye), 0.0, 1.0);
  float rim = (1.0 - facing) * (1.0 - facing);
  float key = clamp(dot(s.normal, uToLight) * 0.95 + 0.05, 0.0, 1.0) * sunlit;
  vec3 light = mix(uFloorColor, uSkyColor, s.normal.y * 0.5 + 0.5) + uKeyColor * key +
               uFill * max(-dot(s.normal, uForward), 0.0);

  // Shade deepens a colour towards its own hue rather than towards grey.
  vec3 hue = s.color * (1.0 / max(Brightest(s.color), 0.01));
  vec3 deep = max(hue * hue, hue - 0.1);
  vec3 color = s.color * light * mix(deep, vec3(1.0), clamp(light.g * 2.4 - 1.35, 0.35, 1.0));

#ifndef PER_VERTEX
  // Metal mirrors a studio: a bright sky, a dark floor, and bands of light round the walls.
  vec3 mirrored = 2.0 * facing * s.normal - toEye;
  float bands = abs(fract(mirrored.x * 0.6 + mirrored.y * 0.45 + mirrored.z * 0.15 + 0.1) - 0.5) * 2.0;
  float studio = 0.1 + 0.4 * smoothstep(-0.7, 0.5, mirrored.y) + 0.36 * smoothstep(0.15, 0.85, bands) + 0.3 * key;
  color = mix(color, mix(s.color * hue * 0.66, s.color * 1.1 + 0.07, studio), s.metallic);
#endif

  // Schlick's stand-in for a power of the halfway angle's cosine.
  float gloss = s.glossiness * s.glossiness;
  float halfway = max(dot(s.normal, normalize(toEye + uToLight)), 0.0);
  float lobe = halfway / mix(6.0 + 70.0 * gloss * gloss, 1.0, halfway);
  vec3 shine = vec3(1.0, 0.97, 0.9) * (lobe * lobe * (0.03 + 0.85 * gloss) * (0.3 + 0.7 * sunlit));
  shine += uSkyColor * (rim * rim * (0.1 + 0.3 * gloss));

#ifdef TRANSPARENT
  // Glass thickens towards its outline, and shows upright streaks of a window.
  float across = dot(s.normal.xz, normalize(vec2(-toEye.z + 1e-4, toEye.x)));
  float streaks = smoothstep(0.13, 0.07, abs(across + 0.6)) + 0.4 * smoothstep(0.06, 0.02, abs(across - 0.72));
  shine = (shine + 0.45 * streaks * s.glass) * min(s.alpha * (1.0 + 7.0 * s.glass), 1.0);
  float alpha = mix(s.alpha, min(s.alpha * 4.5, 0.7 + 0.3 * s.alpha), rim * s.glass);
#else
  float alpha = 1.0;
#endif

  // Whites roll off instead of clipping.
  color = min(color, 0.69 + 0.28 * color);
  color = mix(color, s.color, s.unlit);
  color = (color * (1.0 - 0.7 * Brightest(s.emission)) + s.emission) * alpha;
  shine *= 1.0 - s.unlit;
  return vec4(color + shine * (1.0 - color * 0.8), alpha + (1.0 - alpha) * shine.g);
}

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uViewProjection;
uniform mat4 uToShadow;  // From the world to 0..1 across the shadowed region, and in depth.
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uMaterial[4];  // Colour; metallic, glossiness, unlit, glass; emission; texture scale and offset.

void main() {
  vec3 position = (uModel * vec4(aPosition, 1.0)).xyz;
  vec3 normal = normalize(uNormalMatrix * aNormal);
  vec4 color = aColor * uMaterial[0];
  vec4 finish = uMaterial[1];
  gl_Position = uViewProjection * vec4(position, 1.0);
  vUv = aUv * uMaterial[3].xy + uMaterial[3].zw;
  vInShadowMap = (uToShadow * vec4(position + normal * uShadow.z, 1.0)).xyz;
#ifdef PER_VERTEX
  Surface s = Surface(position, normal, aUv, color.rgb, 1.0, uMaterial[2].rgb, 0.0, finish.y, finish.z, 0.0, true);
  vInShade = Light(s, 0.0).rgb;
  vInSun = Light(s, 1.0).rgb;
#else
  vPosition = position;
  vNormal = normal;
  vColor = color;
  vFinish = finish;
  vEmission = uMaterial[2].rgb;
#endif
}

#else

uniform sampler2D _MainTex;
uniform sampler2D _EmissionMap;
uniform sampler2D uShadowMap;
uniform float uTime;

out vec4 oColor;

void Shade(inout Surface surface);

// Chebyshev's bound on the blurred moments of two warps of depth. The first keeps light from leaking between casters;
// the second keeps shadows whole and soft on a surface that casts none, and so is not in the map itself.
float Sunlit() {
  vec4 moments = textureLod(uShadowMap, vInShadowMap.xy * uShadow.xy, 0.0);
  vec2 depth = SHADOW_WARP(vInShadowMap.z);
  vec2 variance = max(moments.zw - moments.xy * moments.xy, depth * depth * vec2(0.0002, 0.004));
  vec2 behind = max((depth - moments.xy) * vec2(1.0, -1.0), 0.0);
  vec2 bound = variance / (variance + behind * behind);
  float lit = smoothstep(0.05, 0.98, min(bound.x, bound.y));
  vec2 fromMiddle = abs(vInShadowMap.xy - 0.5);
  float inside = clamp((0.49 - max(fromMiddle.x, fromMiddle.y)) * 25.0, 0.0, 1.0);
  return mix(1.0, lit, inside * uShadow.w);
}

// What the main texture multiplies colour and alpha by.
vec4 Pattern() {
#if !defined(MAIN_TEXTURE)
  return vec4(1.0);
#elif defined(TRANSPARENT)
  return texture(_MainTex, vUv);
#else
  vec4 texel = texture(_MainTex, vUv);
  return vec4(mix(vec3(1.0), texel.rgb, texel.a), 1.0);
#endif
}

#ifdef PER_VERTEX

void main() { oColor = vec4(mix(vInShade, vInSun, Sunlit()), 1.0) * Pattern(); }

#else

void main() {
  vec4 color = vColor * Pattern();
  vec3 normal = normalize(gl_FrontFacing ? vNormal : -vNormal);
  Surface s = Surface(vPosition, normal, vUv, color.rgb, color.a, vEmission, vFinish.x, vFinish.y, vFinish.z, vFinish.w,
                      gl_FrontFacing);
#ifdef EMISSION_MAP
  s.emission *= texture(_EmissionMap, vUv).rgb;
#endif
  Shade(s);

#if defined(DEPTH_ONLY)
#ifdef TRANSPARENT
  // Only every other texel casts a shadow, which the blur turns into a light one.
  if (((int(gl_FragCoord.x) + int(gl_FragCoord.y)) & 1) == 0) discard;
#endif
  oColor = vec4(0.0);
#elif defined(POSITIONS)
  oColor = vec4(vPosition, 1.0);
#else
  oColor = Light(s, Sunlit());
#endif
}

#endif
#endif
