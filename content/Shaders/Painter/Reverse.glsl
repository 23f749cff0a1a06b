// Turns a mask inside out.

vec4 Pixel(vec2 uv) {
  vec4 color = texture(_MainTex, uv);
  return vec4(color.rgb, 1.0 - color.a);
}
