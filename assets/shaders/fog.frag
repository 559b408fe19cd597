#version 330 core
// Depth fog over the image: exponential in the distance past _FogOffset.
// Over the last two fifths of the way to the far plane a surface fades into
// the colour the camera clears to, so it meets what lies past the far plane
// (nothing drawn) without a seam and nothing pops as it crosses it.
in vec2 uv;
uniform sampler2D _MainTex;
uniform sampler2D _CameraDepthTexture;
uniform vec2 _ZParams;  // near, far
uniform vec4 _FogColor;
uniform float _FogDensity;
uniform float _FogOffset;
uniform vec4 _FarColor;  // the camera's clear colour
out vec4 frag;

void main() {
  vec4 c = texture(_MainTex, uv);
  float z = texture(_CameraDepthTexture, uv).r * 2.0 - 1.0;
  float n = _ZParams.x, f = _ZParams.y;
  float dist = 2.0 * n * f / (f + n - z * (f - n));
  if (_FogDensity <= 0.0) {
    frag = c;
    return;
  }
  vec3 surface = mix(_FarColor.rgb, c.rgb, clamp((f - dist) / (0.4 * f), 0.0, 1.0));
  float keep = exp(-_FogDensity * max(dist - _FogOffset, 0.0));
  frag = vec4(mix(_FogColor.rgb, surface, keep), c.a);
}
