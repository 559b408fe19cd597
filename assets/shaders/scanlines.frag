#version 330 core
// Dark scanlines rolling down the screen with grain, optionally in grey.
in vec2 uv;
uniform sampler2D _MainTex;
uniform float _Time;
uniform int _Grayscale;
uniform int _Amount;     // lines over the screen height
uniform float _Strength; // how dark the lines get
uniform float _Noise;
uniform float _Speed;
out vec4 frag;

float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
  vec4 c = texture(_MainTex, uv);
  vec3 col = c.rgb;
  if (_Grayscale != 0) col = vec3(dot(col, vec3(0.299, 0.587, 0.114)));
  float line = 0.5 + 0.5 * sin((uv.y * float(_Amount) + _Time * _Speed) * 3.14159265);
  col *= 1.0 - _Strength * 0.5 * line;
  float grain = hash(uv * 1000.0 + fract(_Time) * 100.0) - 0.5;
  col += grain * _Noise * 0.25;
  frag = vec4(clamp(col, 0.0, 1.0), c.a);
}
