// A stream along a tube. As _Timeposition goes from 0 to 1, its head runs down the tube and its tail follows.
uniform float _Timeposition;

void Shade(inout Surface surface) {
  float along = surface.uv.y;
  if (along >= _Timeposition * 7.0 || along <= 1.0 - (1.0 - _Timeposition) * 7.0) discard;
  surface.color *= 1.0 + 0.09 * sin(along * 26.0 - uTime * 22.0 + surface.uv.x * 6.2832);
}
