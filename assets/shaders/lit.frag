#version 330 core
// Lambert lighting in linear light: ambient, directional, point and spot
// lights (with shadow maps where they cast them), emission, then scene fog,
// written out gamma-encoded.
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
uniform int u_plain_count;      // the first lights are plain point lights
uniform vec4 u_point_pos[8];    // xyz, range
uniform vec4 u_point_color[8];
uniform vec4 u_point_spot[8];    // direction of the cone, cos of its half-angle (< -1: a point light)
uniform vec4 u_point_shadow[8];  // x: first shadow layer (< 0: none), y: 1 for a point light's six faces
uniform sampler2DArrayShadow u_shadow_maps;
uniform mat4 u_shadow_matrix[8];
uniform float u_shadow_texel;    // one texel of a shadow map in uv
uniform int u_shadow_taps;       // 1: four taps (soft), 0: one
uniform int u_dir_count;
uniform vec4 u_dir_dir[2];      // direction the light travels
uniform vec4 u_dir_color[2];

uniform int u_fog_mode;         // 0 off, 1 linear, 2 exp, 3 exp2
uniform vec3 u_fog_color;
uniform vec3 u_fog_params;      // density, start, end

// 0 in shadow .. 1 lit. Each tap is the sampler's own linear comparison: the
// four texels around it compared and blended. Soft: four such taps a texel
// to either side, which together cover the 4 x 4 texels around the point.
float lit_fraction(int i, vec3 from_light, vec3 n) {
  int layer = int(u_point_shadow[i].x);
  if (u_point_shadow[i].y > 0.5) {  // the cube face the direction falls in: +x -x +y -y +z -z
    vec3 a = abs(from_light);
    if (a.x >= a.y && a.x >= a.z) layer += from_light.x > 0.0 ? 0 : 1;
    else if (a.y >= a.z) layer += from_light.y > 0.0 ? 2 : 3;
    else layer += from_light.z > 0.0 ? 4 : 5;
  }
  // Lifted a little off the surface along its normal, against acne on grazing faces.
  vec4 p = u_shadow_matrix[layer] * vec4(v_world + n * 0.02, 1.0);
  vec3 q = p.xyz / p.w * 0.5 + 0.5;
  if (q.z >= 1.0 || any(lessThan(q.xy, vec2(0.0))) || any(greaterThan(q.xy, vec2(1.0)))) return 1.0;
  float l = float(layer);
  if (u_shadow_taps == 0) return texture(u_shadow_maps, vec4(q.xy, l, q.z));
  float t = u_shadow_texel;
  return 0.25 * (texture(u_shadow_maps, vec4(q.x - t, q.y - t, l, q.z)) +
                 texture(u_shadow_maps, vec4(q.x + t, q.y - t, l, q.z)) +
                 texture(u_shadow_maps, vec4(q.x - t, q.y + t, l, q.z)) +
                 texture(u_shadow_maps, vec4(q.x + t, q.y + t, l, q.z)));
}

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
  // Plain point lights first, then spot lights and those that cast shadows
  // (the scene pass orders them so), so a room without either pays nothing.
  for (int i = 0; i < u_plain_count; ++i) {
    vec3 to = u_point_pos[i].xyz - v_world;
    float d = length(to);
    float k = clamp(1.0 - (d * d) / (u_point_pos[i].w * u_point_pos[i].w), 0.0, 1.0);
    light += u_point_color[i].rgb * (k * k) * max(dot(n, to / max(d, 1e-4)), 0.0);
  }
  for (int i = u_plain_count; i < u_point_count; ++i) {
    vec3 to = u_point_pos[i].xyz - v_world;
    float d = length(to);
    float k = clamp(1.0 - (d * d) / (u_point_pos[i].w * u_point_pos[i].w), 0.0, 1.0);
    vec3 l = to / max(d, 1e-4);
    float cone = 1.0;
    // A lamp's pool fades over most of its cone: a short fade draws the rim as a hard
    // arch on any wall it reaches.
    if (u_point_spot[i].w >= -1.0)
      cone = smoothstep(u_point_spot[i].w, mix(u_point_spot[i].w, 1.0, 0.6), dot(-l, u_point_spot[i].xyz));
    float shade = cone * (k * k) * max(dot(n, l), 0.0);
    if (shade > 0.0 && u_point_shadow[i].x >= 0.0) shade *= lit_fraction(i, -to, n);
    light += u_point_color[i].rgb * shade;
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
