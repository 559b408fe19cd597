#version 330 core
// Colour and texture as they are, no lighting (signs, lamps, the vision cone).
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
out vec4 frag;

uniform vec4 u_color;
uniform vec3 u_emission;
uniform sampler2D u_texture;
uniform int u_has_texture;
uniform float u_lod_bias;  // a picture drawn smaller picks the mip level the window's pixels would

void main() {
  vec4 base = u_color;
  if (u_has_texture != 0) {
    vec4 t = texture(u_texture, v_uv, u_lod_bias);
    base *= vec4(pow(t.rgb, vec3(2.2)), t.a);
  }
  frag = vec4(pow(max(base.rgb + u_emission, vec3(0.0)), vec3(1.0 / 2.2)), base.a);
}
