#version 330 core
// The outline hull: the mesh pushed out along its smoothed normals by a fixed
// number of pixels on screen, whatever the distance.
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec3 a_hull_normal;

uniform mat4 u_model;
uniform mat4 u_view_proj;
uniform vec2 u_viewport;
uniform float u_width;

void main() {
  vec4 clip = u_view_proj * u_model * vec4(a_position, 1.0);
  vec4 tip = u_view_proj * u_model * vec4(a_position + a_hull_normal * 0.01, 1.0);
  vec2 dir = tip.xy / tip.w - clip.xy / clip.w;
  if (dot(dir, dir) > 1e-12) dir = normalize(dir * u_viewport);
  // Pixels to clip units, scaled by w so the width stays constant on screen.
  clip.xy += dir * (2.0 * u_width / u_viewport) * clip.w;
  gl_Position = clip;
}
