#version 330 core
// Camera-facing particle quads: each vertex is a particle's centre with the
// corner of its quad, spread along the camera's right and up.
layout(location = 0) in vec3 a_centre;
layout(location = 1) in vec2 a_corner;  // -1..1
layout(location = 2) in float a_size;
layout(location = 3) in vec4 a_color;

uniform mat4 u_view;
uniform mat4 u_proj;

out vec2 v_corner;
out vec4 v_color;
out float v_depth;  // metres in front of the eye

void main() {
  vec3 right = vec3(u_view[0][0], u_view[1][0], u_view[2][0]);
  vec3 up = vec3(u_view[0][1], u_view[1][1], u_view[2][1]);
  vec3 world = a_centre + (right * a_corner.x + up * a_corner.y) * (a_size * 0.5);
  vec4 eye = u_view * vec4(world, 1.0);
  v_depth = -eye.z;
  v_corner = a_corner;
  v_color = a_color;
  gl_Position = u_proj * eye;
}
