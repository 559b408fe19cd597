#version 330 core
// Depth from a light for skinned casters (see lit_skinned.vert).
layout(location = 0) in vec3 a_position;
layout(location = 4) in vec4 a_joints;
layout(location = 5) in vec4 a_weights;
uniform mat4 u_model;
uniform mat4 u_light_view_proj;
uniform mat4 u_joints[48];
void main() {
  mat4 skin = a_weights.x * u_joints[int(a_joints.x)] + a_weights.y * u_joints[int(a_joints.y)] +
              a_weights.z * u_joints[int(a_joints.z)] + a_weights.w * u_joints[int(a_joints.w)];
  gl_Position = u_light_view_proj * (u_model * (skin * vec4(a_position, 1.0)));
}
