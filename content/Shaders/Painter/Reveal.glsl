// The part of _RevealTex that lies under the brush, _MainTex.

uniform sampler2D _RevealTex;
uniform vec4 _ScaleDif;  // The brush's size, and
uniform vec4 _MapPoint;  // its bottom left corner, in _RevealTex.

vec4 Pixel(vec2 uv) {
  vec4 revealed = texture(_RevealTex, _MapPoint.xy + uv * _ScaleDif.xy);
  return vec4(revealed.rgb, revealed.a * texture(_MainTex, uv).a);
}
