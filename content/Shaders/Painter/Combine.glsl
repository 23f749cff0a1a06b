// Lays _SecondaryTex over _MainTex.

uniform sampler2D _SecondaryTex;

vec4 Pixel(vec2 uv) {
  vec4 under = texture(_MainTex, uv);
  vec4 over = texture(_SecondaryTex, uv);
  float alpha = over.a + under.a * (1.0 - over.a);
  return vec4(mix(under.rgb, over.rgb, alpha > 0.0 ? over.a / alpha : 0.0), alpha);
}
