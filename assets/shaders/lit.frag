#version 330 core
// Lambert lighting in linear light: ambient, directional and point lights,
// emission, then scene fog, written out gamma-encoded.
in vec3 v_world;
in vec3 v_normal;
in vec2 v_uv;
out vec4 frag;

uniform vec4 u_color;
uniform vec3 u_emission;
uniform sampler2D u_texture;
uniform int u_has_texture;
uniform float u_lod_bias;  // a picture drawn smaller picks the mip level the window's pixels would
uniform vec3 u_ambient;
uniform vec3 u_eye;

uniform int u_point_count;
uniform vec4 u_point_pos[8];    // xyz, range
uniform vec4 u_point_color[8];
uniform int u_dir_count;
uniform vec4 u_dir_dir[2];      // direction the light travels
uniform vec4 u_dir_color[2];

uniform int u_fog_mode;         // 0 off, 1 linear, 2 exp, 3 exp2
uniform vec3 u_fog_color;
uniform vec3 u_fog_params;      // density, start, end

void main() {
  vec4 base = u_color;
  if (u_has_texture != 0) {
    vec4 t = texture(u_texture, v_uv, u_lod_bias);
    base *= vec4(pow(t.rgb, vec3(2.2)), t.a);
  }
  vec3 n = normalize(v_normal);
  if (!gl_FrontFacing) n = -n;
  vec3 light = u_ambient;
  for (int i = 0; i < u_dir_count; ++i) light += u_dir_color[i].rgb * max(dot(n, -u_dir_dir[i].xyz), 0.0);
  for (int i = 0; i < u_point_count; ++i) {
    vec3 to = u_point_pos[i].xyz - v_world;
    float d = length(to);
    float k = clamp(1.0 - (d * d) / (u_point_pos[i].w * u_point_pos[i].w), 0.0, 1.0);
    light += u_point_color[i].rgb * (k * k) * max(dot(n, to / max(d, 1e-4)), 0.0);
  }
  vec3 c = base.rgb * light + u_emission;
  if (u_fog_mode != 0) {
    float dist = length(v_world - u_eye);
    float keep;
    if (u_fog_mode == 1) keep = clamp((u_fog_params.z - dist) / max(u_fog_params.z - u_fog_params.y, 1e-4), 0.0, 1.0);
    else if (u_fog_mode == 2) keep = exp(-u_fog_params.x * dist);
    else keep = exp(-(u_fog_params.x * dist) * (u_fog_params.x * dist));
    c = mix(u_fog_color, c, keep);
  }
  frag = vec4(pow(max(c, vec3(0.0)), vec3(1.0 / 2.2)), base.a);
}
