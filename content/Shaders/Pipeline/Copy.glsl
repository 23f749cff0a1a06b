vec4 Pixel(vec2 uv) { return texture(_MainTex, uv); }
