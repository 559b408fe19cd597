#version 330 core
in vec2 uv;
uniform sampler2D _MainTex;
out vec4 frag;
void main() { frag = texture(_MainTex, uv); }
