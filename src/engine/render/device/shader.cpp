/*
 * Reads shader text with its includes and compiles it on first use, as one program for meshes with
 * bones and another for those without. Both stages come from the same text, told apart by a
 * define. The uniforms of a linked program are listed with it, so that a renderer can fill them by
 * name. Values shared by all shaders are kept in the `AppState` and not in a shader.
 */
#include "engine/render/device/shader.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include "engine/content/content.h"
#include "engine/render/renderers/skinned_renderer.h"
#include "engine/system/app_state.h"

namespace holdout {
namespace {

struct GlobalValues {
  ShaderValues values;
};

/// The text of a shader, with each `#include "name"` replaced by that file's.
std::string ReadSource(std::string_view name) {
  constexpr std::string_view kInclude = "#include \"";
  std::string source = Content::ReadFile(fmt::format("{}/{}.glsl", Shader::kFolder, name));
  for (size_t at = source.find(kInclude); at != std::string::npos; at = source.find(kInclude, at)) {
    const size_t start = at + kInclude.size();
    const size_t end = source.find('"', start);
    // The recursive call has already replaced the includes within that file. The range runs from
    // `#include` through the closing quote.
    source.replace(at, end + 1 - at, ReadSource(source.substr(start, end - start)));
  }
  return source;
}

void AttachStage(GLuint program, GLenum stage, const std::string& source, std::string& errors) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  char log[1024] = "";
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  // A stage that fails is not reported here: it makes linking fail, and the collected logs then go
  // into that error. Warnings are gathered too, but shown only in that case.
  errors += log;
  glAttachShader(program, shader);
  // Only marks the shader for deletion; it lives as long as it is attached to the program.
  glDeleteShader(shader);
}

std::vector<Shader::Uniform> ListUniforms(GLuint program) {
  GLint count = 0;
  glGetProgramiv(program, GL_ACTIVE_UNIFORMS, &count);
  std::vector<Shader::Uniform> uniforms;
  for (GLint i = 0; i < count; ++i) {
    char name[64];
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(program, i, sizeof name, nullptr, &size, &type, name);
    uniforms.push_back({name, glGetUniformLocation(program, name), type});
  }
  return uniforms;
}

}  // namespace

std::shared_ptr<Shader> Shader::LoadAsset(std::string_view path) {
  return std::make_shared<Shader>(std::string(path), ReadSource(path));
}

void Shader::SetGlobalFloat(std::string_view name, float value) {
  SetGlobalVector(name, {value, 0, 0, 0});
}

void Shader::SetGlobalVector(std::string_view name, Vec4 value) {
  AppState<GlobalValues>().values.insert_or_assign(std::string(name), value);
}

float Shader::GlobalFloat(std::string_view name) { return GlobalVector(name).x; }

Vec4 Shader::GlobalVector(std::string_view name) {
  const ShaderValues& values = AppState<GlobalValues>().values;
  const auto found = values.find(name);
  // A name that was never set reads as zero, so a shader can be drawn with before anyone sets its
  // globals.
  return found != values.end() ? found->second : Vec4(0);
}

Shader::Shader(std::string name, std::string source)
    : name(std::move(name)), source(std::move(source)) {}

Shader::Program& Shader::Compiled(bool skinned) {
  Program& program = programs[skinned];
  // A name means that compiling succeeded, since a failure below resets it.
  if (program.name.Exists()) return program;

  const GLuint id = program.name.Get();
  const auto stageSource = [&](std::string_view stage) {
    // GLSL ES wants `#version` on the very first line, so the defines follow it. `BONES` has one
    // place more than the bones, for the identity that `UploadBones` puts first.
    return fmt::format("#version 300 es\n#define {}\n#define BONES {}\n{}", stage,
                       skinned ? SkinnedRenderer::kMaxBones + 1 : 0, source);
  };
  std::string errors;
  AttachStage(id, GL_VERTEX_SHADER, stageSource("VERTEX"), errors);
  AttachStage(id, GL_FRAGMENT_SHADER, stageSource("FRAGMENT"), errors);
  glLinkProgram(id);

  GLint linked = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &linked);
  if (linked == 0) {
    char log[1024] = "";
    glGetProgramInfoLog(id, sizeof log, nullptr, log);
    // The log has to be read before this. After it the program counts as not compiled, so the next
    // call tries again and does not return a broken one.
    program.name.Reset();
    throw ContentError(fmt::format("content/shaders/{}.glsl: {}{}", name, errors, log));
  }
  program.uniforms = ListUniforms(id);
  return program;
}

}  // namespace holdout
