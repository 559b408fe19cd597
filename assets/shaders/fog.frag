#version 330 core
// Depth fog over the image: exponential in the distance past _FogOffset, and
// whole at the far plane (thickening over the last two fifths of the way to
// it), so what the far plane leaves out is never missed.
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
  float keep = _FogDensity > 0.0
                   ? exp(-_FogDensity * max(dist - _FogOffset, 0.0)) * clamp((f - dist) / (0.4 * f), 0.0, 1.0)
                   : 1.0;
  frag = vec4(mix(_FogColor.rgb, c.rgb, keep), c.a);
}
