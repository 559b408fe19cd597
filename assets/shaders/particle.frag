#version 330 core
// A soft round spot (or the system's texture), faded where the scene behind
// comes within u_soft metres, so particles never cut a hard line into walls.
in vec2 v_corner;
in vec4 v_color;
in float v_depth;
out vec4 frag;

uniform sampler2D u_texture;
uniform int u_has_texture;
uniform sampler2D u_depth;
uniform vec2 u_viewport;
uniform vec2 u_depth_params;  // the projection's [2][2] and [3][2]
uniform float u_soft;
uniform int u_additive;

void main() {
  float d = texture(u_depth, gl_FragCoord.xy / u_viewport).r;
  float scene = u_depth_params.y / ((d * 2.0 - 1.0) + u_depth_params.x);
  float room = scene - v_depth;
  if (room <= 0.0) discard;
  float fade = u_soft > 0.0 ? clamp(room / u_soft, 0.0, 1.0) : 1.0;
  vec4 c = v_color;
  if (u_has_texture != 0) c *= texture(u_texture, v_corner * vec2(0.5, -0.5) + 0.5);
  else c.a *= smoothstep(1.0, 0.3, length(v_corner));
  c.a *= fade;
  frag = u_additive != 0 ? vec4(c.rgb * c.a, 1.0) : c;
}
