#pragma once
// Shader sources of the OpenGL renderer and painter, written in the subset common to GLSL 3.30 core
// and GLSL ES 3.00; GlProgram puts the context's #version line and precisions in front.

namespace loftwing::engine::shaders {

// Lit meshes: hemisphere ambient, one sun with a filtered shadow map, emissive, distance fog.
inline constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uLightViewProjection;
uniform float uShadowNormalOffset;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec4 vColor;
out vec4 vShadowPosition;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vWorldPosition = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vColor = aColor;
  vec3 offset = normalize(vNormal) * uShadowNormalOffset;
  vShadowPosition = uLightViewProjection * vec4(world.xyz + offset, 1.0);
  gl_Position = uViewProjection * world;
}
)";

// SunVisibility averages nine depth comparisons around the point and returns 1 outside the map, so
// ground beyond its reach stays sunlit. The bias and the vertex stage's push along the normal keep
// surfaces from shadowing themselves. Shadows dim only the sun term: with strength 0.55, full
// shadow leaves 0.45 of it and all the ambient. Flat shading takes the normal from screen
// derivatives, whose sign is arbitrary, hence the turn towards the camera. Emissive is added
// before fog, so distance hides glow too. Fog is eased: a quarter of the way from start to end
// mixes in about 0.16.
inline constexpr const char* kMeshFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec4 vColor;
in vec4 vShadowPosition;
uniform vec4 uColor;
uniform vec3 uEmissive;
uniform int uFlat;
uniform int uLit;
uniform int uDoubleSided;
uniform int uReceiveShadows;
uniform vec3 uCameraPosition;
uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uShadows;
uniform float uShadowStrength;
uniform vec2 uShadowTexel;
uniform sampler2DShadow uShadowMap;
uniform vec3 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;

float SunVisibility(vec3 normal) {
  if (uShadows == 0 || uReceiveShadows == 0) return 1.0;
  vec3 p = vShadowPosition.xyz / vShadowPosition.w * 0.5 + 0.5;
  if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
  float bias = 0.0015;
  float sum = 0.0;
  for (int y = -1; y <= 1; ++y) {
    for (int x = -1; x <= 1; ++x) {
      sum += texture(uShadowMap, vec3(p.xy + vec2(float(x), float(y)) * uShadowTexel, p.z - bias));
    }
  }
  return sum / 9.0;
}

void main() {
  vec3 toCamera = uCameraPosition - vWorldPosition;
  vec3 n = normalize(vNormal);
  if (uFlat == 1) {
    n = normalize(cross(dFdx(vWorldPosition), dFdy(vWorldPosition)));
    if (dot(n, toCamera) < 0.0) n = -n;
  } else if (uDoubleSided == 1 && dot(n, toCamera) < 0.0) {
    n = -n;
  }
  vec4 base = uColor * vColor;
  vec3 color = base.rgb;
  if (uLit == 1) {
    float direct = max(dot(n, uToSun), 0.0);
    float visible = mix(1.0, SunVisibility(n), uShadowStrength);
    vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
    color = base.rgb * (ambient + uSunColor * direct * visible);
  }
  color += uEmissive;
  if (uFog.z > 0.5) {
    float f = clamp((length(toCamera) - uFog.x) / max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    color = mix(color, uFogColor, f * f * (3.0 - 2.0 * f));
  }
  fragColor = vec4(color, base.a);
}
)";

// Depth only, from the sun.
inline constexpr const char* kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uModel * vec4(aPosition, 1.0); }
)";

// The colour is a constant because the useful result is the depth the rasteriser writes. Nothing
// is discarded and no alpha is read, so a triangle drawn here casts a solid shadow however
// transparent its colour is.
inline constexpr const char* kShadowFragment = R"(
out vec4 fragColor;
void main() { fragColor = vec4(1.0); }
)";

// The sky: one triangle over the screen, coloured by the height of the view ray.
inline constexpr const char* kSkyVertex = R"(
out vec2 vNdc;
void main() {
  vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vNdc = corner * 2.0 - 1.0;
  gl_Position = vec4(vNdc, 1.0, 1.0);
}
)";

// Vertex ids 0, 1 and 2 give the corners (-1,-1), (3,-1) and (-1,3), one triangle that covers the
// screen. Each pixel is unprojected on the far plane, and subtracting the camera position leaves
// the view direction. Rays below the horizon clamp to the horizon colour. The exponent under 1
// brings the zenith colour in early: a direction.y of 0.25 already mixes in about 0.47 of it.
inline constexpr const char* kSkyFragment = R"(
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uHorizon;
uniform vec3 uZenith;
out vec4 fragColor;
void main() {
  vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
  vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
  float t = clamp(direction.y, 0.0, 1.0);
  fragColor = vec4(mix(uHorizon, uZenith, pow(t, 0.55)), 1.0);
}
)";

// Particles and trails: camera-facing triangles; uv away from zero rounds a quad into a soft disc.
inline constexpr const char* kEffectVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
out vec3 vWorldPosition;
void main() {
  vUv = aUv;
  vColor = aColor;
  vWorldPosition = aPosition;
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// Lines (uLines 1) keep v running from -1 to 1 across, and their edges are smoothed over about one
// pixel whatever their width on screen.
inline constexpr const char* kEffectFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec3 vWorldPosition;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec3 uFog;
uniform int uLines;
out vec4 fragColor;
void main() {
  float alpha = vColor.a * (1.0 - smoothstep(0.55, 1.0, length(vUv)));
  if (uLines == 1) {
    float edge = max(fwidth(vUv.y), 1e-4);
    alpha = vColor.a * clamp((1.0 - abs(vUv.y)) / edge, 0.0, 1.0);
  }
  if (alpha <= 0.003) discard;
  vec3 color = vColor.rgb;
  if (uFog.z > 0.5) {
    float f = clamp((length(uCameraPosition - vWorldPosition) - uFog.x) /
                    max(uFog.y - uFog.x, 0.001), 0.0, 1.0);
    color = mix(color, uFogColor, f);
  }
  fragColor = vec4(color, alpha);
}
)";

// The 2D painter: textured quads, glyphs from the coverage atlas, rounded rectangles from a
// distance field with one pixel of smoothing, and plain-coloured polygons (modes 0 to 3).
inline constexpr const char* kPainterVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in vec2 aMode;
uniform vec2 uCanvasSize;
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out vec2 vMode;
void main() {
  vUv = aUv;
  vColor = aColor;
  vShape = aShape;
  vMode = aMode;
  gl_Position = vec4(aPosition / uCanvasSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kPainterFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in vec2 vMode;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
  vec4 color = vColor;
  if (vMode.x < 0.5) {
    color *= texture(uTexture, vUv);
  } else if (vMode.x < 1.5) {
    color.a *= texture(uTexture, vUv).r;
  } else if (vMode.x < 2.5) {
    vec2 q = abs(vShape.xy) - vShape.zw + vec2(vMode.y);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - vMode.y;
    float w = max(fwidth(d), 1e-4);
    color.a *= clamp(0.5 - d / w, 0.0, 1.0);
  }
  fragColor = color;
}
)";

// The scene drawn at a reduced size, stretched over the drawable with linear filtering.
inline constexpr const char* kCompositeVertex = R"(
out vec2 vUv;
void main() {
  vUv = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

inline constexpr const char* kCompositeFragment = R"(
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() {
  fragColor = vec4(texture(uScene, vUv).rgb, 1.0);
}
)";

}  // namespace loftwing::engine::shaders
