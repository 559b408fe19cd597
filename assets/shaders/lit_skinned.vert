#version 330 core
// The surface vertex stage for skinned meshes: each vertex is carried by up
// to four joints (weights summing to 1) before the object's own matrix.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 4) in vec4 a_joints;
layout(location = 5) in vec4 a_weights;

uniform mat4 u_model;
uniform mat4 u_view_proj;
uniform mat3 u_normal_matrix;
uniform vec2 u_tiling;
uniform mat4 u_joints[48];

out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;

void main() {
  mat4 skin = a_weights.x * u_joints[int(a_joints.x)] + a_weights.y * u_joints[int(a_joints.y)] +
              a_weights.z * u_joints[int(a_joints.z)] + a_weights.w * u_joints[int(a_joints.w)];
  vec4 world = u_model * (skin * vec4(a_position, 1.0));
  v_world = world.xyz;
  v_normal = u_normal_matrix * (mat3(skin) * a_normal);
  v_uv = vec2(a_uv.x, 1.0 - a_uv.y) * u_tiling;
  gl_Position = u_view_proj * world;
}
