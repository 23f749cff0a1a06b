// A pass over a whole target. The text of the pass follows this file and defines Pixel().

VARYING vec2 vUv;

#ifdef VERTEX

void main() {
  vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}

#else

uniform sampler2D _MainTex;
out vec4 oColor;

vec4 Pixel(vec2 uv);

void main() { oColor = Pixel(vUv); }

#endif
