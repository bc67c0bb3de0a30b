/*
 * Holds the shader sources and builds the programs from them. Variants come from one source:
 * Compile passes `#define` lines to Link, which puts them ahead of both stages, compiles, links
 * and looks up the uniforms by name. The vertex inputs use the locations set by
 * MeshBuffers::DescribeLayout. The shaders that write colour multiply it by alpha themselves,
 * which the renderer's blend function counts on.
 */
#include "engine/render/gpu/programs.h"

#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>
#include <fmt/format.h>

namespace toyshelf::gpu {
namespace {

// Colours arrive in sRGB. Lighting adds up in linear light, and the result goes back to sRGB for
// the framebuffer, so blending and the UI work on the values that the pictures hold.

// The software renderer sets up every value passed from the vertices four at a time for each
// triangle, so lit surfaces pass theirs packed into four vec4s.
constexpr const char* kWorldVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec3 aSurface;  // Occlusion, and what multiplies gloss and metal.
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform vec2 uTiling;
uniform float uGloss;
uniform float uMetal;
#ifdef LIT
uniform mat4 uShadowMatrix;
uniform float uShadowBias;
out vec4 vWorld;   // The point, and u (or, with no picture, the gloss).
out vec4 vNormal;  // The normal, and v (or, with no picture, the metal).
out vec4 vShadow;  // The point in the shadow map, and how open it is to the sky.
#else
out vec2 vUv;
#endif
out vec4 vColor;
void main() {
  vec4 world = uModel * vec4(aPosition, 1.0);
  vec2 uv = aUv * uTiling;
#ifdef LIT
  vec3 normal = normalize(uNormalMatrix * aNormal);
#ifdef TEXTURED
  vWorld = vec4(world.xyz, uv.x);
  vNormal = vec4(normal, uv.y);
#else
  vWorld = vec4(world.xyz, uGloss * aSurface.y);
  vNormal = vec4(normal, uMetal * aSurface.z);
#endif
  // Moving the point off its surface keeps the surface from shadowing itself.
  vShadow = vec4((uShadowMatrix * vec4(world.xyz + normal * uShadowBias, 1.0)).xyz,
                 1.0 - aSurface.x);
#else
  vUv = uv;
#endif
  vColor = uColor * vec4(aColor.rgb * aColor.rgb, aColor.a);
  gl_Position = uViewProjection * world;
}
)";

// Squaring stands in for decoding sRGB, and `sqrt` for encoding it. Gloss 0 to 1 gives a highlight
// power of 4 to 2048. ToneMap leaves 0.6 alone, turns 1.0 into 0.8 and stays below 1. On a back
// face Sunlit gets the flipped normal, so two steps along it turn the vertex stage's one step out
// into one step in. Glass adds its shine without multiplying by alpha, so clear glass still
// glints. Uniforms declared in both stages must agree in precision, so floats have to stay `highp`
// here.
constexpr const char* kLitFragment = R"(
precision highp float;
precision highp sampler2DShadow;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform vec3 uCameraPosition;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSky;
uniform vec3 uGround;
uniform float uShadowStrength;
uniform float uShadowBias;
uniform vec2 uShadowTexel;
uniform float uGloss;
uniform float uMetal;
in vec4 vWorld;
in vec4 vNormal;
in vec4 vShadow;
in vec4 vColor;
out vec4 fragColor;

float Sunlit(vec3 normal) {
  vec3 at = vShadow.xyz;
  // Seen from behind, a two-sided surface moves off the other way.
  if (!gl_FrontFacing) at += mat3(uShadowMatrix) * normal * (2.0 * uShadowBias);
  if (at.x <= 0.0 || at.y <= 0.0 || at.x >= 1.0 || at.y >= 1.0 || at.z >= 1.0) return 1.0;
  // Four filtered taps on a turned grid give a soft edge about three texels wide.
  vec2 t = uShadowTexel;
  float lit = texture(uShadowMap, vec3(at.xy + vec2(-0.5, -1.5) * t, at.z));
  lit += texture(uShadowMap, vec3(at.xy + vec2(1.5, -0.5) * t, at.z));
  lit += texture(uShadowMap, vec3(at.xy + vec2(0.5, 1.5) * t, at.z));
  lit += texture(uShadowMap, vec3(at.xy + vec2(-1.5, 0.5) * t, at.z));
  return lit * 0.25;
}

vec3 ToneMap(vec3 c) {
  // Linear up to a knee, then a shoulder, so white plastic in the sun keeps its shading. The
  // shoulder is a ratio, far cheaper for the software renderer than an exponential.
  vec3 over = max(c - 0.6, 0.0) * 2.5;
  return min(c, 0.6) + 0.4 * over / (1.0 + over);
}

void main() {
#ifdef TEXTURED
  float gloss = uGloss;
  float metal = uMetal;
#else
  float gloss = vWorld.w;
  float metal = vNormal.w;
#endif
  vec3 n = normalize(vNormal.xyz);
  if (!gl_FrontFacing) n = -n;
#ifdef TEXTURED
  vec4 picture = texture(uTexture, vec2(vWorld.w, vNormal.w));
  vec4 base = vColor * vec4(picture.rgb * picture.rgb, picture.a);
#else
  vec4 base = vColor;
#endif
  vec3 toEye = normalize(uCameraPosition - vWorld.xyz);
  float facing = max(dot(n, toEye), 0.0);
  float sun = max(dot(n, uSunDirection), 0.0);
#ifdef SHADOWED
  float shade = mix(1.0, Sunlit(n), uShadowStrength);
#else
  float shade = 1.0;
#endif
  vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5) * vShadow.w;
  vec3 halfway = normalize(uSunDirection + toEye);
  float power = exp2(gloss * 9.0 + 2.0);
  // Schlick's ratio in place of raising to the power: much the same highlight, without a pow.
  float closeness = max(dot(n, halfway), 0.0);
  float highlight = closeness / (power - power * closeness + closeness) * (power + 8.0) / 64.0;
  float edge = 1.0 - facing;
  float edge2 = edge * edge;
  float fresnel = 0.04 + 0.96 * edge2 * edge2 * edge;
  vec3 diffuse = base.rgb * (1.0 - metal);
  vec3 sunlight = uSunColor * (sun * shade);
  vec3 specular = mix(vec3(0.04), base.rgb, metal) * (highlight * gloss);
#ifdef GLASS
  // Glass shows more of itself where it is seen edge on.
  float alpha = mix(base.a, 1.0, edge2 * edge * 0.8);
  vec3 colour = sqrt(ToneMap(diffuse * (ambient + sunlight)));
  vec3 shine = sqrt(ToneMap(specular * sunlight * 2.0));
  fragColor = vec4(colour * alpha + shine, alpha);
#else
  vec3 light = diffuse * (ambient + sunlight) + specular * sunlight + uSky * (fresnel * gloss * 0.15);
  fragColor = vec4(sqrt(ToneMap(light)) * base.a, base.a);
#endif
}
)";

// With uAdditive at 1 the alpha written is 0, so the blend keeps all of what is behind and adds
// the colour; at 0 it is an ordinary blend. It reads vUv, which the world's vertex shader passes
// on only without LIT.
constexpr const char* kUnlitFragment = R"(
precision highp float;
uniform sampler2D uTexture;
uniform float uAdditive;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 picture = texture(uTexture, vUv);
  vec4 base = vColor * vec4(picture.rgb * picture.rgb, picture.a);
  fragColor = vec4(sqrt(base.rgb) * base.a, base.a * (1.0 - uAdditive));
}
)";

// Here uViewProjection is the sun's matrix, not the camera's. The other vertex attributes go
// unread.
constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uViewProjection;
void main() { gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0)); }
)";

// No colour is written, as the pass needs only the depth that GL stores by itself. In the
// see-through variant, texel (0, 0) is kept and (1, 0) is dropped, like a chessboard.
constexpr const char* kDepthFragment = R"(
precision mediump float;
void main() {
#ifdef SEE_THROUGH
  // Glass leaves every other texel open, which the shadow's filter turns into half a shadow.
  if (mod(floor(gl_FragCoord.x) + floor(gl_FragCoord.y), 2.0) > 0.5) discard;
#endif
}
)";

// Positions are in pixels from the bottom left: on a screen 800 wide, x of 0, 400 and 800 lands at
// -1, 0 and 1. Colours are not squared as in the world's shader, since the overlay blends sRGB
// values directly.
constexpr const char* kOverlayVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
  vUv = aUv;
  vColor = aColor;
  gl_Position = vec4(aPosition.xy / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// With uCoverage at 1 the picture's red channel becomes the alpha of a white picture, so the
// vertex colour alone gives the hue. At 0 the picture is used as it is.
constexpr const char* kOverlayFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
uniform float uCoverage;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
void main() {
  vec4 picture = texture(uTexture, vUv);
  picture = mix(picture, vec4(1.0, 1.0, 1.0, picture.r), uCoverage);
  vec4 colour = vColor * picture;
  fragColor = vec4(colour.rgb * colour.a, colour.a);
}
)";

// The caller owns the shader returned. On failure the log is read before the shader is deleted,
// and is cut to fit the array.
uint32_t CompileShader(GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint isCompiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (!isCompiled) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(fmt::format("a shader does not compile: {}", log));
  }
  return shader;
}

Program Link(const char* vertex, const char* fragment, const std::string& defines = "") {
  // GLSL wants `#version` ahead of everything else, so the defines follow it. Each define must end
  // in a newline, or it would run into the next line.
  const std::string header = "#version 300 es\n" + defines;
  const uint32_t vs = CompileShader(GL_VERTEX_SHADER, header + vertex);
  const uint32_t fs = CompileShader(GL_FRAGMENT_SHADER, header + fragment);
  Program program{glCreateProgram()};
  glAttachShader(program.id, vs);
  glAttachShader(program.id, fs);
  glLinkProgram(program.id);
  // An attached shader is only marked for deletion and lives on until its program is deleted, so
  // this can come before the link's result is read.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program.id, GL_LINK_STATUS, &isLinked);
  if (!isLinked) {
    char log[1024] = {};
    glGetProgramInfoLog(program.id, sizeof log, nullptr, log);
    glDeleteProgram(program.id);
    throw std::runtime_error(fmt::format("shaders do not link: {}", log));
  }
  Uniforms& u = program.uniforms;
  const auto at = [&](const char* name) { return glGetUniformLocation(program.id, name); };
  // Filled by position, so this order must match the fields of Uniforms; a swap would compile and
  // send values to the wrong uniform. A name the program does not use gives -1, which the
  // glUniform calls ignore.
  u = {at("uModel"),        at("uNormalMatrix"),   at("uViewProjection"),
       at("uShadowMatrix"), at("uColor"),          at("uTiling"),
       at("uGloss"),        at("uMetal"),          at("uAdditive"),
       at("uCoverage"),     at("uScreen"),         at("uCameraPosition"),
       at("uSunDirection"), at("uSunColor"),       at("uSky"),
       at("uGround"),       at("uShadowStrength"), at("uShadowTexel"),
       at("uShadowBias")};
  // Sampler units are kept in the program, which must be in use to set them, so once is enough.
  // Both samplers start at unit 0, and GL refuses to draw with two kinds of sampler on one unit.
  glUseProgram(program.id);
  glUniform1i(at("uTexture"), 0);
  glUniform1i(at("uShadowMap"), 1);
  return program;
}

}  // namespace

Programs Programs::Compile() {
  Programs programs;
  const auto lit = [](const std::string& defines) {
    const std::string all = "#define LIT\n" + defines;
    // The variant with the shadow lookup comes first, to match the order of the fields in
    // LitProgram.
    return LitProgram{Link(kWorldVertex, kLitFragment, all + "#define SHADOWED\n"),
                      Link(kWorldVertex, kLitFragment, all)};
  };
  programs.lit = lit("");
  programs.litTextured = lit("#define TEXTURED\n");
  programs.glass = lit("#define GLASS\n");
  programs.glassTextured = lit("#define GLASS\n#define TEXTURED\n");
  // This program samples a picture in every case, so something must be bound to unit 0 even for a
  // material without one.
  programs.unlit = Link(kWorldVertex, kUnlitFragment);
  programs.depth = Link(kDepthVertex, kDepthFragment);
  programs.depthSeeThrough = Link(kDepthVertex, kDepthFragment, "#define SEE_THROUGH\n");
  programs.overlay = Link(kOverlayVertex, kOverlayFragment);
  return programs;
}

// Programs has no destructor, so its owner must call this while the context is current. A program
// added to the struct has to be added to this list too. Cleared ids make a second call harmless.
void Programs::Release() {
  for (Program* program : {&lit.shadowed, &lit.open, &litTextured.shadowed, &litTextured.open,
                           &glass.shadowed, &glass.open, &glassTextured.shadowed,
                           &glassTextured.open, &unlit, &depth, &depthSeeThrough, &overlay}) {
    if (program->id) glDeleteProgram(program->id);
    program->id = 0;
  }
}

}  // namespace toyshelf::gpu
