#version 330 core
// Exposure compensation: scales the light of the (gamma-encoded) image.
in vec2 uv;
uniform sampler2D _MainTex;
uniform float _Exposure;
out vec4 frag;
void main() {
  vec4 c = texture(_MainTex, uv);
  vec3 lin = pow(c.rgb, vec3(2.2)) * _Exposure;
  frag = vec4(pow(lin, vec3(1.0 / 2.2)), c.a);
}
