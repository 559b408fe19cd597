#version 330 core
// The retro console look: a low-resolution picture with few colours per
// channel, ordered dithering hiding the bands. With a fog folded in, each cell
// is fogged from its own colour and depth first, as the fog's pass does
// (fading into the clear colour near the far plane).
in vec2 uv;
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthTexture;
uniform vec4 _ScreenSize;
uniform vec2 _ZParams;      // near, far
uniform float _Resolution;  // lines of the low-resolution picture
uniform float _ColorDepth;  // levels per channel
uniform vec4 _FogColor;
uniform float _FogDensity;  // 0: no fog folded in
uniform float _FogOffset;
uniform vec4 _FarColor;     // the camera's clear colour
out vec4 frag;

const float bayer[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0,
                                  3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);

vec3 fogged(vec3 c, vec2 at) {
  float z = texture(_CameraDepthTexture, at).r * 2.0 - 1.0;
  float n = _ZParams.x, f = _ZParams.y;
  float dist = 2.0 * n * f / (f + n - z * (f - n));
  vec3 surface = mix(_FarColor.rgb, c, clamp((f - dist) / (0.4 * f), 0.0, 1.0));
  float keep = exp(-_FogDensity * max(dist - _FogOffset, 0.0));
  return mix(_FogColor.rgb, surface, keep);
}

void main() {
  float lines = _Resolution > 0.0 ? _Resolution : 240.0;
  float levels = _ColorDepth > 1.0 ? _ColorDepth : 32.0;
  vec2 cells = vec2(lines * _ScreenSize.x / _ScreenSize.y, lines);
  vec2 cell = floor(uv * cells);
  vec2 at = (cell + 0.5) / cells;
  vec4 c = texture(_MainTex, at);
  if (_FogDensity > 0.0) c.rgb = fogged(c.rgb, at);
  ivec2 d = ivec2(mod(cell, 4.0));
  float threshold = (bayer[d.y * 4 + d.x] + 0.5) / 16.0 - 0.5;
  vec3 q = floor(c.rgb * (levels - 1.0) + 0.5 + threshold) / (levels - 1.0);
  frag = vec4(clamp(q, 0.0, 1.0), c.a);
}
