// Hides what lies below the world height _ClipY. The inside shows as a flat cut.
#pragma double_sided

uniform float _ClipY;
uniform float _UseMobileMode;  // 1 leaves the cut open.

void Shade(inout Surface surface) {
  if (surface.position.y < _ClipY || (!surface.front && _UseMobileMode > 0.5)) discard;
  if (!surface.front) surface.normal = vec3(0.0, -1.0, 0.0);
}
