// One direction of the shadow map's blur. The first turns depth into the moments of a warped depth.

uniform vec2 uDepthRange;  // Scale and offset from stored depth to 0..1 across what is in view.

vec2 Tap(int offset) {
#ifdef FROM_DEPTH
  ivec2 at = ivec2(gl_FragCoord.xy) + ivec2(offset, 0);
  float depth = texelFetch(_MainTex, max(at, 0), 0).r * uDepthRange.x + uDepthRange.y;
  float warped = exp2(SHADOW_WARP * clamp(depth, 0.0, 1.0));
  return vec2(warped, warped * warped);
#else
  return texelFetch(_MainTex, max(ivec2(gl_FragCoord.xy) + ivec2(0, offset), 0), 0).rg;
#endif
}

vec4 Pixel(vec2 uv) {
  vec2 sum = Tap(0) * 0.22 + (Tap(-1) + Tap(1)) * 0.19 + (Tap(-2) + Tap(2)) * 0.13 + (Tap(-3) + Tap(3)) * 0.07;
  return vec4(sum, 0.0, 1.0);
}
