// Draws a mesh. A surface shader's text follows this file and defines Shade().
//
// What differs from one draw to the next is a uniform of the vertex stage, handed on flat: on a
// software rasteriser, changing a uniform of the fragment stage costs thirty times as much.

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec4 vColor;
VARYING vec2 vUv;
flat VARYING vec4 vFinish;  // metallic, glossiness, unlit, glass
flat VARYING vec3 vEmission;

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUv;

uniform mat4 uViewProjection;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uMaterial[4];  // colour, finish, emission, texture scale and offset

void main() {
  vec4 position = uModel * vec4(aPosition, 1.0);
  vPosition = position.xyz;
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor * uMaterial[0];
  vFinish = uMaterial[1];
  vEmission = uMaterial[2].rgb;
  vUv = aUv * uMaterial[3].xy + uMaterial[3].zw;
  gl_Position = uViewProjection * position;
}

#else

struct Surface {
  vec3 position;  // In the world.
  vec3 normal;
  vec2 uv;
  vec3 color;
  float alpha;
  vec3 emission;
  float metallic;
  float glossiness;
  bool front;
};

uniform sampler2D _MainTex;
uniform sampler2D _EmissionMap;
uniform float uTime;
uniform vec4 uEye;  // A point; for an orthographic camera a direction, with w = 0.
uniform vec3 uToLight;
uniform vec3 uKeyColor;
uniform vec3 uSkyColor;
uniform vec3 uFloorColor;
uniform float uFill;
uniform sampler2D uShadowMap;
uniform mat4 uToShadow;  // World to 0..1 across the shadowed region, and in depth.
uniform vec4 uShadow;    // The region's share of the map (xy), normal offset, strength.

out vec4 oColor;

void Shade(inout Surface surface);

// How much of the key light arrives: Chebyshev's bound on the blurred moments of a warped depth.
float Sunlit(vec3 position, vec3 normal) {
  vec3 at = (uToShadow * vec4(position + normal * uShadow.z, 1.0)).xyz;
  vec2 moments = textureLod(uShadowMap, clamp(at.xy, 0.01, 0.99) * uShadow.xy, 0.0).xy;
  float depth = exp2(SHADOW_WARP * clamp(at.z, 0.0, 1.0));
  float variance = max(moments.y - moments.x * moments.x, depth * depth * 0.0002);
  float behind = max(depth - moments.x, 0.0);
  float lit = smoothstep(0.05, 0.95, variance / (variance + behind * behind));
  vec2 fromMiddle = abs(at.xy - 0.5);
  float inside = clamp((0.49 - max(fromMiddle.x, fromMiddle.y)) * 25.0, 0.0, 1.0);
  return mix(1.0, lit, inside * uShadow.w);
}

// Schlick's stand-in for pow(x, n).
float Lobe(float x, float n) { return x / (n - n * x + x); }

vec4 Light(Surface s) {
  vec3 toEye = normalize(uEye.xyz - s.position * uEye.w);
  float facing = clamp(dot(s.normal, toEye), 0.0, 1.0);
  float rim = (1.0 - facing) * (1.0 - facing);
  float sunlit = Sunlit(s.position, s.normal);
  float key = clamp(dot(s.normal, uToLight) * 0.9 + 0.1, 0.0, 1.0) * sunlit;
  vec3 light = mix(uFloorColor, uSkyColor, s.normal.y * 0.5 + 0.5) + uFill * facing + uKeyColor * key;

  // Shade deepens a colour towards its own hue rather than towards grey.
  vec3 hue = s.color / max(max(s.color.r, s.color.g), max(s.color.b, 0.01));
  vec3 color = s.color * light * mix(hue, vec3(1.0), min(light.g * 0.9 + 0.12, 1.0));

  // Metal mirrors a studio: a bright sky, a dark horizon, and bands of light round the walls.
  vec3 mirrored = 2.0 * facing * s.normal - toEye;
  float bands = abs(fract(dot(mirrored, vec3(0.75, 0.3, 0.2)) + 0.2) - 0.5) * 2.0;
  float studio = 0.45 * smoothstep(-0.7, 0.5, mirrored.y) + 0.4 * smoothstep(0.15, 0.85, bands) + 0.3 * key;
  color = mix(color, mix(s.color * hue * 0.66, s.color * 1.1 + 0.07, studio), s.metallic);

  float gloss = s.glossiness * s.glossiness;
  float halfway = max(dot(s.normal, normalize(toEye + uToLight)), 0.0);
  float lobe = Lobe(halfway, 8.0 + 60.0 * gloss);
  vec3 shine = vec3(1.0, 0.97, 0.9) * (lobe * lobe * (0.04 + 0.66 * gloss) * (0.3 + 0.7 * sunlit));
  shine += uSkyColor * (rim * rim * (0.08 + 0.3 * gloss));

  // Glass thickens towards its outline, and shows upright streaks of a window.
  float alpha = s.alpha;
#ifdef TRANSPARENT
  vec3 side = normalize(vec3(-toEye.z, 0.0, toEye.x) + vec3(1e-4, 0.0, 0.0));
  float across = dot(s.normal, side);
  float streaks = smoothstep(0.13, 0.07, abs(across + 0.6)) + 0.4 * smoothstep(0.06, 0.02, abs(across - 0.72));
  shine += 0.4 * streaks * vFinish.w;
  alpha = mix(alpha, min(alpha * 4.0, 0.5 + 0.5 * alpha), rim * vFinish.w);
  shine *= min(s.alpha * (1.0 + 7.0 * vFinish.w), 1.0);
#else
  alpha = 1.0;
#endif

  vec3 over = max(color - 0.92, 0.0);
  color += over / (1.0 + over * 10.0) - over;
  color = mix(color, s.color, vFinish.z);
  color = (color * (1.0 - 0.7 * max(s.emission.r, max(s.emission.g, s.emission.b))) + s.emission) * alpha;
  shine *= 1.0 - vFinish.z;
  return vec4(color + shine * (1.0 - color * 0.8), alpha + (1.0 - alpha) * shine.g);
}

void main() {
  Surface s = Surface(vPosition, normalize(vNormal), vUv, vColor.rgb, vColor.a, vEmission, vFinish.x,
                      vFinish.y, gl_FrontFacing);
  if (!s.front) s.normal = -s.normal;
#ifdef MAIN_TEXTURE
  vec4 texel = texture(_MainTex, vUv);
#ifdef TRANSPARENT
  s.color *= texel.rgb;
  s.alpha *= texel.a;
#else
  s.color *= mix(vec3(1.0), texel.rgb, texel.a);
#endif
#endif
#ifdef EMISSION_MAP
  s.emission *= texture(_EmissionMap, vUv).rgb;
#endif
  Shade(s);
#if defined(DEPTH_ONLY)
#ifdef TRANSPARENT
  // Only every third texel casts a shadow, which the blur turns into a light one.
  if (fract((gl_FragCoord.x + gl_FragCoord.y + 0.5) / 3.0) > 0.33) discard;
#endif
  oColor = vec4(0.0);
#elif defined(POSITIONS)
  oColor = vec4(vPosition, 1.0);
#else
  oColor = Light(s);
#endif
}

#endif
