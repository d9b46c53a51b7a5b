/*
 * Reads materials from JSON and keeps their shader, values, textures and render state. An asset
 * may start as a copy of a base material, over which its own keys are laid. Floats, colours and
 * vectors all end up as a Vec4 in one table, through SetVector. A few properties are also mirrored
 * into per-instance values, and these stay out of the batch key, so materials that differ only
 * there can share one. The key is computed on demand and kept until a setter changes something
 * that it covers.
 */
#include "engine/render/assets/material.h"

#include "engine/content/fields.h"
#include "engine/render/assets/asset_file.h"
#include "engine/render/assets/hash.h"
#include "engine/render/assets/texture.h"
#include "engine/render/models/shape_reader.h"

namespace holdout {
namespace {

/// Tiling in xy, offset in zw.
constexpr std::string_view kTiling = "_MainTex_ST";

// Null means that the property is not per-instance and so counts towards the batch key.
Vec4 Material::InstanceValues::*InstanceSlot(std::string_view property) {
  if (property == "_Color") return &Material::InstanceValues::color;
  if (property == "_Flash") return &Material::InstanceValues::flash;
  if (property == "_RimColor") return &Material::InstanceValues::rim;
  if (property == "_WaveOffset") return &Material::InstanceValues::wave;
  return nullptr;
}

template <class Value>
void ReadInto(Value& value, const DataNode& node, std::string_view key) {
  // A missing key leaves the value alone, which is how settings of the base survive.
  if (const DataNode* found = node.Find(key)) value = FromData<Value>(*found);
}

void ReadValue(Material& material, const std::string& name, const DataNode& value) {
  // The name is tested before the type, as a texture's path is a string too and would otherwise be
  // parsed as a colour.
  if (name.ends_with("Tex")) {
    material.SetTexture(name, value.IsNull() ? nullptr : Content::Load<Texture>(value.AsString()));
  } else if (value.IsString()) {
    material.SetColor(name, Content::ParseColor(value.AsString()));
  } else if (value.IsList()) {
    // Must precede the loop, where a fifth number would be written past the end of the vector.
    // Shorter lists are filled up with zeros: [1, 2] becomes (1, 2, 0, 0).
    if (value.Items().size() > 4) throw ContentError(name + " has more than four numbers");
    Vec4 vector(0);
    int index = 0;
    for (const DataNode& item : value.Items()) vector[index++] = item.AsFloat();
    material.SetVector(name, vector);
  } else {
    material.SetFloat(name, value.AsFloat());
  }
}

void ReadState(Material& material, const DataNode& node) {
  // SetBlend also decides depthWrite, so it runs before the state is copied. An explicit
  // "depthWrite" read below then wins over what the blend mode implies.
  if (const DataNode* blend = node.Find("blend")) material.SetBlend(FromData<BlendMode>(*blend));
  RenderState state = material.State();
  ReadInto(state.cull, node, "cull");
  ReadInto(state.depthTest, node, "depthTest");
  ReadInto(state.depthWrite, node, "depthWrite");
  if (const DataNode* stencil = node.Find("stencil")) {
    CheckKeys(*stencil, {"value", "test", "write"});
    ReadInto(state.stencilValue, *stencil, "value");
    ReadInto(state.stencilTest, *stencil, "test");
    ReadInto(state.stencilWrite, *stencil, "write");
  }
  material.SetState(state);
  material.SetQueue(ReadInt(node, "queue", material.Queue(), 0, 5000));
}

}  // namespace

std::shared_ptr<Material> Material::LoadAsset(std::string_view path) {
  std::shared_ptr<Material> material = ReadAssetFile(kFolder, path, ReadAsset);
  material->SetName(std::string(path));
  return material;
}

std::shared_ptr<Material> Material::ReadAsset(const DataNode& node) {
  CheckKeys(node, {"base", "shader", "values", "tiling", "offset", "queue", "blend", "cull",
                   "depthTest", "depthWrite", "stencil"});
  const DataNode* base = node.Find("base");
  // Works on a copy, so the changes below do not reach the base or other materials made from it.
  const auto material = std::make_shared<Material>(
      base != nullptr ? *Content::Load<Material>(base->AsString()) : Material(nullptr));
  // Without a base the shader has to be named; with one, it is named only to replace the base's.
  if (base == nullptr || node.Find("shader") != nullptr) {
    material->SetShader(Content::Load<Shader>(node.At("shader").AsString()));
  }
  if (const DataNode* values = node.Find("values")) {
    for (const auto& [name, value] : values->Members()) ReadValue(*material, name, value);
  }
  // Read after the values, so "tiling" and "offset" win over a _MainTex_ST given there.
  if (const DataNode* tiling = node.Find("tiling")) material->SetTiling(ReadVec2(*tiling));
  if (const DataNode* offset = node.Find("offset")) material->SetOffset(ReadVec2(*offset));
  ReadState(*material, node);
  return material;
}

Material::Material(std::shared_ptr<Shader> shader) : shader(std::move(shader)) {
  // Tiling 1 and offset 0. Left unset, GetVector would answer zero and the tiling would be 0.
  SetVector(kTiling, {1, 1, 0, 0});
}

void Material::SetShader(std::shared_ptr<Shader> value) {
  shader = std::move(value);
  batchKey.reset();
}

// A texture that was set to null still counts, since its entry stays in the table.
bool Material::HasProperty(std::string_view property) const {
  return values.contains(property) || textures.contains(property);
}

// An unknown property reads as zero, which GetColor passes on as black with zero alpha.
Vec4 Material::GetVector(std::string_view property) const {
  const auto found = values.find(property);
  return found != values.end() ? found->second : Vec4(0);
}

Color Material::GetColor(std::string_view property) const {
  const Vec4 value = GetVector(property);
  return {value.r, value.g, value.b, value.a};
}

std::shared_ptr<Texture> Material::GetTexture(std::string_view property) const {
  const auto found = textures.find(property);
  return found != textures.end() ? found->second : nullptr;
}

void Material::SetFloat(std::string_view property, float value) {
  SetVector(property, {value, 0, 0, 0});
}

void Material::SetVector(std::string_view property, Vec4 value) {
  values.insert_or_assign(std::string(property), value);
  // Per-instance values live in both places, and both are written here. The batch key is untouched
  // by them and stays valid.
  if (const auto slot = InstanceSlot(property)) {
    perInstance.*slot = value;
  } else {
    batchKey.reset();
  }
}

void Material::SetColor(std::string_view property, Color value) {
  SetVector(property, value.ToVec4());
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture> texture) {
  textures.insert_or_assign(std::string(property), std::move(texture));
  batchKey.reset();
}

Vec2 Material::Tiling() const { return Vec2(GetVector(kTiling)); }

Vec2 Material::Offset() const {
  const Vec4 both = GetVector(kTiling);
  return {both.z, both.w};
}

// Tiling and offset share one vector, so each setter carries the other half over: (2, 2, 0.5, 0)
// with a tiling of 4 by 4 becomes (4, 4, 0.5, 0).
void Material::SetTiling(Vec2 tiling) { SetVector(kTiling, {tiling, Offset()}); }

void Material::SetOffset(Vec2 offset) { SetVector(kTiling, {Tiling(), offset}); }

void Material::SetQueue(int value) {
  queue = value;
  batchKey.reset();
}

void Material::SetState(const RenderState& value) {
  state = value;
  batchKey.reset();
}

// Overwrites depthWrite, on for opaque and off for other modes, so a different choice has to be
// set afterwards.
void Material::SetBlend(BlendMode blend) {
  state.blend = blend;
  state.depthWrite = blend == BlendMode::Opaque;
  batchKey.reset();
}

// Needs a shader, whose name starts the hash. Every setter that alters something hashed here must
// reset batchKey, or a stale key would be returned.
size_t Material::BatchKey() const {
  if (batchKey) return *batchKey;
  const std::hash<std::string> hashText;
  size_t key = hashText(shader->Name());
  MixInto(key, queue, state);
  for (const auto& [property, value] : values) {
    if (InstanceSlot(property) == nullptr) MixInto(key, hashText(property), value);
  }
  // Textures count by address, so two that were loaded separately differ even if their pixels
  // match.
  for (const auto& [property, texture] : textures) MixInto(key, hashText(property), texture.get());
  batchKey = key;
  return key;
}

}  // namespace holdout
