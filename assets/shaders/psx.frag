#version 330 core
// The retro console look: a low-resolution picture with few colours per
// channel, ordered dithering hiding the bands.
in vec2 uv;
uniform sampler2D _MainTex;
uniform vec4 _ScreenSize;
uniform float _Resolution;  // lines of the low-resolution picture
uniform float _ColorDepth;  // levels per channel
out vec4 frag;

const float bayer[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0,
                                  3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);

void main() {
  float lines = _Resolution > 0.0 ? _Resolution : 240.0;
  float levels = _ColorDepth > 1.0 ? _ColorDepth : 32.0;
  vec2 cells = vec2(lines * _ScreenSize.x / _ScreenSize.y, lines);
  vec2 cell = floor(uv * cells);
  vec4 c = texture(_MainTex, (cell + 0.5) / cells);
  ivec2 d = ivec2(mod(cell, 4.0));
  float threshold = (bayer[d.y * 4 + d.x] + 0.5) / 16.0 - 0.5;
  vec3 q = floor(c.rgb * (levels - 1.0) + 0.5 + threshold) / (levels - 1.0);
  frag = vec4(clamp(q, 0.0, 1.0), c.a);
}
