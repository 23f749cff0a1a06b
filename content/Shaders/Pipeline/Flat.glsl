// Unlit triangles: sprites, text, particles and the canvas. Writes premultiplied colour.

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec2 vEdge;  // threshold, softness

#ifdef VERTEX

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aEdge;
uniform mat4 uViewProjection;

void main() {
  vUv = aUv;
  vColor = aColor;
  vEdge = aEdge;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}

#else

uniform sampler2D _MainTex;
out vec4 oColor;

void main() {
  vec4 color = vColor;
#if defined(DISTANCE_FIELD)
  float field = texture(_MainTex, vUv).a;
  float width = max(length(vec2(dFdx(field), dFdy(field))) * 0.7, 0.001) + vEdge.y;
  color.a *= smoothstep(vEdge.x - width, vEdge.x + width, field);
#elif defined(MAIN_TEXTURE)
  color *= texture(_MainTex, vUv);
#endif
  oColor = vec4(color.rgb * color.a, color.a);
}

#endif
