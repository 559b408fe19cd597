#version 330 core
// Red and blue pulled apart sideways, wobbling with time.
in vec2 uv;
uniform sampler2D _MainTex;
uniform float _Time;
uniform float _Amount;
uniform float _Speed;
out vec4 frag;

void main() {
  float wobble = 0.75 + 0.25 * sin(_Time * _Speed);
  vec2 shift = vec2(_Amount * wobble * 0.1, 0.0);
  vec4 c = texture(_MainTex, uv);
  float r = texture(_MainTex, uv + shift).r;
  float b = texture(_MainTex, uv - shift).b;
  frag = vec4(r, c.g, b, c.a);
}
