#version 330 core
// Surface vertex stage shared by mesh materials: world position, normal, uv.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;

uniform mat4 u_model;
uniform mat4 u_view_proj;
uniform mat3 u_normal_matrix;
uniform vec2 u_tiling;

out vec3 v_world;
out vec3 v_normal;
out vec2 v_uv;

void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  v_world = world.xyz;
  v_normal = u_normal_matrix * a_normal;
  // Mesh uvs start at the bottom; texture rows start at the top.
  v_uv = vec2(a_uv.x, 1.0 - a_uv.y) * u_tiling;
  gl_Position = u_view_proj * world;
}
