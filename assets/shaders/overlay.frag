#version 330 core
in vec2 v_uv;
in vec4 v_color;
uniform sampler2D u_texture;
uniform float u_coverage;  // 1: a one-channel texture of coverage (text), drawn white
out vec4 frag;
void main() {
  vec4 t = texture(u_texture, v_uv);
  frag = mix(t, vec4(1.0, 1.0, 1.0, t.r), u_coverage) * v_color;
}
