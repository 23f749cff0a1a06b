// One direction of the shadow map's blur. The first turns depth into the moments of its two warps.

uniform vec2 uDepthRange;  // Scale and offset from stored depth to 0..1 across what is in view.

vec4 Tap(int offset) {
#ifdef FROM_DEPTH
  ivec2 at = ivec2(gl_FragCoord.xy) + ivec2(offset, 0);
  float depth = texelFetch(_MainTex, max(at, 0), 0).r * uDepthRange.x + uDepthRange.y;
  vec2 warped = SHADOW_WARP(depth);
  return vec4(warped, warped * warped);
#else
  return texelFetch(_MainTex, max(ivec2(gl_FragCoord.xy) + ivec2(0, offset), 0), 0);
#endif
}

vec4 Pixel(vec2 uv) {
  return Tap(0) * 0.22 + (Tap(-1) + Tap(1)) * 0.19 + (Tap(-2) + Tap(2)) * 0.13 + (Tap(-3) + Tap(3)) * 0.07;
}
