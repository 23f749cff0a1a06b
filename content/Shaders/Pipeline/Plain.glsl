// The standard surface: the material's properties as they are.

void Shade(inout Surface surface) {}
