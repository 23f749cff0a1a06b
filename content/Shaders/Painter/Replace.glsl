// The shape of _MainTex in one colour.

uniform vec4 _Color;

vec4 Pixel(vec2 uv) { return vec4(_Color.rgb, _Color.a * texture(_MainTex, uv).a); }
