/*
 * Turns a sorted draw list into instanced OpenGL draws. `Batch` joins items that can share a call
 * and gathers loose triangles into one mesh; `Issue` then prepares textures, fills uniforms, sets
 * the render state, uploads the instances and draws. Blending, culling, depth and stencil are set
 * anew for each call, so the order of calls does not let one material's state leak into the next.
 * Calls point into the list and into `looseTriangles`, so they have to be issued before either
 * changes.
 */
#include "engine/render/device/gl_device.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/system/time.h"

namespace holdout {
namespace {

// The per-instance inputs of the vertex shaders start at this location, one for each `Vec4` of
// `Instance`.
constexpr GLuint kFirstInstanceAttribute = 5;

GLenum ToGl(Comparison comparison) {
  // Indexed by the value of the enumerator, so the order here has to be that of `Comparison`.
  constexpr GLenum kFunctions[] = {GL_LESS,     GL_EQUAL,  GL_LEQUAL, GL_GREATER,
                                   GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
  return kFunctions[static_cast<int>(comparison)];
}

void Switch(GLenum capability, bool on) { (on ? glEnable : glDisable)(capability); }

/// Shaders write premultiplied colours.
void ApplyBlend(BlendMode blend) {
  Switch(GL_BLEND, blend != BlendMode::Opaque);
  // `GL_MAX` ignores the blend factors, so those set below have no effect for `Lighten`.
  glBlendEquation(blend == BlendMode::Lighten ? GL_MAX : GL_FUNC_ADD);
  if (blend == BlendMode::Additive) {
    // The alpha factors keep the target's alpha: added light brightens without making the target
    // more opaque.
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
  } else if (blend == BlendMode::Multiply) {
    // A half-transparent 0.5 arrives as 0.25 with alpha 0.5; over 0.8 it gives 0.25 * 0.8 + 0.8 *
    // 0.5 = 0.6, halfway between 0.8 and the full product 0.4.
    glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
  } else {
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  }
}

void ApplyState(const RenderState& state, bool mirrored) {
  ApplyBlend(state.blend);
  Switch(GL_CULL_FACE, state.cull != CullMode::Off);
  glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
  // A mirroring transform reverses the winding of triangles, so the winding that counts as front
  // is reversed with it; otherwise culling would remove the wrong side.
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  // OpenGL writes no depth while the test is off, so a material that writes depth needs the test
  // on even when it passes `Always`. The stencil below follows the same rule.
  Switch(GL_DEPTH_TEST, state.depthWrite || state.depthTest != Comparison::Always);
  glDepthFunc(ToGl(state.depthTest));
  glDepthMask(state.depthWrite);
  Switch(GL_STENCIL_TEST, state.stencilWrite || state.stencilTest != Comparison::Always);
  glStencilFunc(ToGl(state.stencilTest), state.stencilValue, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, state.stencilWrite ? GL_REPLACE : GL_KEEP);
}

// Each column of the result is a row of the matrix. The fourth row is dropped, being 0, 0, 0, 1
// for any affine transform, so 12 floats are sent and not 16.
glm::mat3x4 Rows(const Mat4& matrix) { return glm::mat3x4(glm::transpose(matrix)); }

// A material's own value wins, even over the names that the setting provides. Global values come
// last, and a name set nowhere gives zero.
Vec4 ValueOf(const std::string& name, const Material& material, const DrawSetting& setting) {
  if (const auto own = material.Values().find(name); own != material.Values().end()) {
    return own->second;
  }
  if (name == "_Sun") return {setting.towardsSun, 0};
  if (name == "_ViewDirection") return {setting.view.forward, 0};
  // The value fills all four components, so the uniform may be a float or a vector.
  if (name == "_Outdoors") return Vec4(setting.outdoors);
  if (name == "_Time") return Vec4(Time::Now());
  return Shader::GlobalVector(name);
}

void UploadBones(int location, std::span<const Mat4> bones) {
  // The first is for the vertices that have no bone.
  std::vector<glm::mat3x4> rows{glm::mat3x4(1)};
  for (const Mat4& bone : bones) rows.push_back(Rows(bone));
  // Three vectors for each bone, with the identity first: two bones give nine vectors, and bone
  // `i` stands at place `i + 1`.
  glUniform4fv(location, static_cast<GLsizei>(rows.size() * 3), &rows[0][0].x);
}

void UploadUniform(const Shader::Uniform& uniform, const Material& material,
                   const DrawSetting& setting) {
  if (uniform.type == GL_FLOAT_MAT4) {
    // Any matrix uniform with another name receives the shadow map's matrix.
    const bool isView = uniform.name == "_ViewProjection";
    const Mat4& matrix = isView ? setting.view.viewProjection : setting.worldToShadowMap;
    glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &matrix[0].x);
    return;
  }
  const Vec4 value = ValueOf(uniform.name, material, setting);
  // Only as many components as the shader declares are sent; a uniform of a type not listed here
  // is left as it is.
  if (uniform.type == GL_FLOAT) glUniform1fv(uniform.location, 1, &value.x);
  if (uniform.type == GL_FLOAT_VEC2) glUniform2fv(uniform.location, 1, &value.x);
  if (uniform.type == GL_FLOAT_VEC3) glUniform3fv(uniform.location, 1, &value.x);
  if (uniform.type == GL_FLOAT_VEC4) glUniform4fv(uniform.location, 1, &value.x);
}

}  // namespace

DrawSetting DrawSetting::Studio(const Viewpoint& view) {
  // Up, to the left and back towards the viewer. The squares of the weights add up to about 0.38 +
  // 0.18 + 0.44 = 1, so the direction has nearly unit length when the view's axes do and are at
  // right angles.
  const Vec3 towardsSun = view.up * 0.62f - view.right * 0.42f - view.forward * 0.66f;
  return {.view = view, .towardsSun = towardsSun, .outdoors = false};
}

bool GlDevice::HasGpu() {
  // Needs a current context: `glGetString` gives null without one.
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::none_of(
      std::array{"llvmpipe", "softpipe", "Software"},
      [&](const char* name) { return renderer.find(name) != std::string_view::npos; });
}

void GlDevice::Clear(std::optional<Color> color) {
  // Premultiplied, like what the shaders write.
  if (color) glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
  // `glClear` obeys the depth mask, which an earlier material may have switched off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | (color ? GL_COLOR_BUFFER_BIT : 0));
}

void GlDevice::SetViewport(Vec2 size, Vec2 origin) {
  glViewport(RoundToInt(origin.x), RoundToInt(origin.y), RoundToInt(size.x), RoundToInt(size.y));
}

void GlDevice::SetScissor(std::optional<Vec4> edges) {
  Switch(GL_SCISSOR_TEST, edges.has_value());
  if (!edges) return;
  const glm::ivec4 pixels(glm::round(*edges));
  // Edges are rounded, not sizes, so boxes that share an edge still meet: 10.4 to 20.6 becomes 10
  // to 21, a width of 11. Crossed edges give an empty box, as OpenGL rejects a negative size.
  glScissor(pixels.x, pixels.y, std::max(0, pixels.z - pixels.x), std::max(0, pixels.w - pixels.y));
}

void GlDevice::Draw(DrawList& list, const DrawSetting& setting) {
  list.Sort();
  for (const Call& call : Batch(list)) Issue(call, setting);
}

void GlDevice::DrawRange(Mesh& mesh, const Material& material, const DrawSetting& setting,
                         size_t first, size_t count) {
  // One copy with the identity as its transform, drawn without sorting or batching.
  Issue({&mesh, &material, {}, false, first, count, {{.values = material.PerInstance()}}}, setting);
}

std::vector<GlDevice::Call> GlDevice::Batch(const DrawList& list) {
  const Geometry& loose = list.LooseTriangles();
  std::vector<Call> calls;
  std::vector<std::vector<uint32_t>> looseIndices;
  std::vector<Rect> areas;  ///< What each call covers so far.
  for (const DrawList::Item& item : list.Items()) {
    Instance instance{Rows(item.transform), item.material->PerInstance()};
    // The tint travels with the copy, so items that differ only in tint can share a call when they
    // have a mesh.
    instance.values.color *= item.tint.ToVec4();
    Mesh* mesh = item.mesh != nullptr ? item.mesh : &looseTriangles;

    // Copies of a mesh each carry their own values. Loose triangles share the first instance of
    // their call, so their values have to be equal. That instance exists, since a call receives
    // one as soon as it is made.
    const auto canJoin = [&](const Call& call) {
      return call.mesh == mesh && call.mirrored == item.mirrored &&
             call.material->BatchKey() == item.material->BatchKey() && call.bones.empty() &&
             item.bones.empty() &&
             (item.mesh != nullptr || call.instances[0].values == instance.values);
    };
    size_t joined = calls.size();
    if (!calls.empty() && canJoin(calls.back())) joined = calls.size() - 1;
    // What writes no depth may move to an earlier call of its own, past calls that
    // cover none of their pixels.
    if (joined == calls.size() && !item.material->State().depthWrite) {
      // Goes back from the latest call. Say call A covers the left and call B, of another
      // material, the right: an item on the left that matches A passes B and joins A.
      for (size_t i = calls.size(); i-- > 0;) {
        if (canJoin(calls[i])) {
          joined = i;
          break;
        }
        // Going further back would put the item beneath something it should cover. Joining is
        // tried first because an overlap within the joined call is harmless: the item is still
        // drawn after what that call already holds.
        if (areas[i].Overlaps(item.area)) break;
      }
    }
    if (joined == calls.size()) {
      calls.push_back({mesh, item.material, item.bones, item.mirrored});
      looseIndices.emplace_back();
      areas.push_back(item.area);
    }

    Call& call = calls[joined];
    // The area grows to hold both, so it may include gaps that nothing covers; that can only
    // prevent a move, not allow a wrong one.
    areas[joined] = Rect::FromCorners(glm::min(areas[joined].Min(), item.area.Min()),
                                      glm::max(areas[joined].Max(), item.area.Max()));
    if (item.mesh != nullptr) {
      call.instances.push_back(instance);
      call.indexCount = mesh->Indices().size();
      continue;
    }
    // One instance is enough, as a second would draw all the call's triangles again.
    if (call.instances.empty()) call.instances.push_back(instance);
    const auto first = loose.indices.begin() + item.firstIndex;
    looseIndices[joined].insert(looseIndices[joined].end(), first, first + item.indexCount);
  }

  Geometry ordered{loose.vertices, {}};
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].mesh != &looseTriangles) continue;
    // Each call gets one unbroken range of the shared indices: with 6 indices in the first loose
    // call and 12 in the second, they start at 0 and 6. The vertices keep their order, so the
    // indices stay valid.
    calls[i].firstIndex = ordered.indices.size();
    calls[i].indexCount = looseIndices[i].size();
    ordered.indices.insert(ordered.indices.end(), looseIndices[i].begin(), looseIndices[i].end());
  }
  looseTriangles.SetGeometry(std::move(ordered));
  return calls;
}

void GlDevice::Issue(const Call& call, const DrawSetting& setting) {
  if (call.indexCount == 0) return;
  const Material& material = *call.material;
  Shader::Program& program = material.GetShader()->Compiled(!call.bones.empty());
  // Comes before `glUseProgram`, since preparing a texture may draw and so leave another program
  // in use.
  BindTextures(program, material, setting);

  glUseProgram(program.name.Get());
  int textureUnit = 0;
  for (const Shader::Uniform& uniform : program.uniforms) {
    if (uniform.type == GL_SAMPLER_2D) {
      // Units are handed out in the order of `program.uniforms`, the same order in which
      // `BindTextures` fills them.
      glUniform1i(uniform.location, textureUnit++);
    } else if (uniform.name == "_Bones[0]") {
      // OpenGL lists an array under the name of its first element, and one upload from that
      // location fills the rest.
      UploadBones(uniform.location, call.bones);
    } else {
      UploadUniform(uniform, material, setting);
    }
  }
  ApplyState(material.State(), call.mirrored);
  call.mesh->Bind();
  UploadInstances(call.instances);
  // The start is given in bytes, as an offset into the index buffer: index 6 is at byte 24.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(call.indexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(call.firstIndex * sizeof(uint32_t)),
                          static_cast<GLsizei>(call.instances.size()));
  Count(call);
}

void GlDevice::Count(const Call& call) {
  // A mesh of 36 indices drawn as 10 copies counts as 36 / 3 * 10 = 120 triangles.
  const auto triangles = static_cast<int>(call.indexCount / 3 * call.instances.size());
  ++stats.draws;
  stats.triangles += triangles;
  // The breakdown builds a string for each draw, so that work is skipped unless it is wanted.
  if (!breaksDown) return;
  const std::string& mesh = call.mesh->Name();
  DrawStats& part =
      breakdown[fmt::format("{} {}", pass, mesh.empty() ? call.material->Name() : mesh)];
  ++part.draws;
  part.triangles += triangles;
}

void GlDevice::BindTextures(const Shader::Program& program, const Material& material,
                            const DrawSetting& setting) {
  // All are prepared before any is bound: making one may itself draw.
  std::vector<std::pair<GLuint, GLint>> namesAndWraps;
  for (const Shader::Uniform& uniform : program.uniforms) {
    if (uniform.type != GL_SAMPLER_2D) continue;
    Texture* texture = material.GetTexture(uniform.name).get();
    if (uniform.name == "_ShadowMap") texture = setting.shadowMap ? setting.shadowMap : &noShadows;
    // Only the main texture can repeat; clamping the others keeps filtering from mixing in the
    // opposite edge. The wrap belongs to the texture and not to the unit, so it is set at each
    // binding in case another material used it differently.
    const bool repeats = uniform.name == "_MainTex" &&
                         (material.Tiling() != Vec2(1) || material.Offset() != Vec2(0));
    namesAndWraps.emplace_back((texture != nullptr ? *texture : white).Prepare(),
                               repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
  GLenum unit = GL_TEXTURE0;
  for (const auto& [name, wrap] : namesAndWraps) {
    glActiveTexture(unit++);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }
}

void GlDevice::UploadInstances(std::span<const Instance> instances) {
  glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Get());
  // New storage for each draw lets the driver keep the old data for draws still under way and not
  // wait for them.
  glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
  // `Instance` has to be a whole number of `Vec4`s with no padding between them. The pointers are
  // recorded in the vertex array bound at the time, so the mesh is bound first.
  for (GLuint i = 0; i < sizeof(Instance) / sizeof(Vec4); ++i) {
    const GLuint location = kFirstInstanceAttribute + i;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(Instance),
                          reinterpret_cast<const void*>(i * sizeof(Vec4)));
    // Moves on once per copy and not once per vertex.
    glVertexAttribDivisor(location, 1);
  }
}

}  // namespace holdout
