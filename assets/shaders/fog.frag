#version 330 core
// Depth fog over the image: exponential in the distance past _FogOffset.
in vec2 uv;
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthTexture;
uniform vec2 _ZParams;  // near, far
uniform vec4 _FogColor;
uniform float _FogDensity;
uniform float _FogOffset;
out vec4 frag;

void main() {
  vec4 c = texture(_MainTex, uv);
  float z = texture(_CameraDepthTexture, uv).r * 2.0 - 1.0;
  float n = _ZParams.x, f = _ZParams.y;
  float dist = 2.0 * n * f / (f + n - z * (f - n));
  float amount = 1.0 - exp(-_FogDensity * max(dist - _FogOffset, 0.0));
  frag = vec4(mix(c.rgb, _FogColor.rgb, clamp(amount, 0.0, 1.0)), c.a);
}
