// A small blur: four bilinear taps.

uniform vec2 uTexel;

vec4 Pixel(vec2 uv) {
  vec2 a = uTexel * vec2(1.2, 0.4);
  vec2 b = uTexel * vec2(-0.4, 1.2);
  return 0.25 * (textureLod(_MainTex, uv + a, 0.0) + textureLod(_MainTex, uv - a, 0.0) +
                 textureLod(_MainTex, uv + b, 0.0) + textureLod(_MainTex, uv - b, 0.0));
}
