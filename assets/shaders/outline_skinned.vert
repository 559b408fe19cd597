#version 330 core
// The outline hull of a skinned mesh: the posed vertex (as in lit_skinned.vert)
// pushed out along its posed hull normal by a fixed number of pixels on screen.
layout(location = 0) in vec3 a_position;
layout(location = 3) in vec3 a_hull_normal;
layout(location = 4) in vec4 a_joints;
layout(location = 5) in vec4 a_weights;

uniform mat4 u_model;
uniform mat4 u_view_proj;
uniform vec2 u_viewport;
uniform float u_width;
uniform mat4 u_joints[48];

void main() {
  mat4 skin = a_weights.x * u_joints[int(a_joints.x)] + a_weights.y * u_joints[int(a_joints.y)] +
              a_weights.z * u_joints[int(a_joints.z)] + a_weights.w * u_joints[int(a_joints.w)];
  vec4 posed = skin * vec4(a_position, 1.0);
  vec3 normal = mat3(skin) * a_hull_normal;
  vec4 clip = u_view_proj * u_model * posed;
  vec4 tip = u_view_proj * u_model * vec4(posed.xyz + normal * 0.01, 1.0);
  vec2 dir = tip.xy / tip.w - clip.xy / clip.w;
  if (dot(dir, dir) > 1e-12) dir = normalize(dir * u_viewport);
  clip.xy += dir * (2.0 * u_width / u_viewport) * clip.w;
  gl_Position = clip;
}
