// Contact shading, from the depth buffer: dark where a pixel lies behind the line between two
// opposite neighbours. A plane, however steep, has no such pixel.

uniform float uRadius;    // In pixels of the depth buffer.
uniform vec4 uUnproject;  // Stored depth z is the distance (x z + y) / (z z + w).
uniform vec2 uReach;      // The radius in the world, at distance d, is x d + y.

float Distance(float depth) { return (uUnproject.x * depth + uUnproject.y) / (uUnproject.z * depth + uUnproject.w); }

float Crease(ivec2 at, vec2 offset, float here, float reach) {
  ivec2 room = min(at, textureSize(_MainTex, 0) - 1 - at);
  ivec2 along = clamp(ivec2(offset * uRadius), -room, room);
  float a = texelFetch(_MainTex, at + along, 0).r;
  float b = texelFetch(_MainTex, at - along, 0).r;
  float sunk = (here - Distance(0.5 * (a + b))) / (reach * (0.3 + 0.7 * length(offset)));
  // What stands far in front does not touch this surface, and must not leave a halo on it.
  float gap = (here - Distance(min(a, b))) / reach;
  return clamp(sunk * 2.0 - 0.2, 0.0, 1.0) * smoothstep(2.8, 1.2, gap);
}

vec4 Pixel(vec2 uv) {
  ivec2 at = ivec2(uv * vec2(textureSize(_MainTex, 0)));
  float here = Distance(texelFetch(_MainTex, at, 0).r);
  float reach = uReach.x * here + uReach.y;
  float sum = Crease(at, vec2(0.0, 1.0), here, reach) + Crease(at, vec2(0.74, 0.43), here, reach) +
              Crease(at, vec2(0.61, -0.35), here, reach) + Crease(at, vec2(0.27, 0.48), here, reach) +
              Crease(at, vec2(0.42, 0.0), here, reach) + Crease(at, vec2(-0.14, 0.26), here, reach);
  return vec4(sum / 6.0);
}
