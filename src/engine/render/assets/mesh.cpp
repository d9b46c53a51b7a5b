/*
 * Holds triangle geometry in memory and copies it to OpenGL buffers when it is to be drawn. A mesh
 * either has its geometry already or has a `build` function, which GetGeometry runs at first need;
 * bounds, vertices and indices are read through it, so they trigger the build too. SetGeometry
 * replaces the data and clears `uploaded`, and the next Bind sends the new data to the GPU.
 */
#include "engine/render/assets/mesh.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/render/assets/asset_file.h"
#include "engine/render/models/model.h"

namespace holdout {
namespace {

/// The attribute locations are those of content/shaders/common.glsl.
void DescribeVertices() {
  // Types other than float are normalized, so a byte of 255 reaches the shader as 1.0. The offsets
  // refer to the buffer bound to GL_ARRAY_BUFFER, so the vertex buffer must be bound before this
  // runs.
  const auto attribute = [](GLuint location, int count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
  };
  attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
  attribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
  attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  attribute(3, 3, GL_FLOAT, offsetof(Vertex, normal));
  attribute(4, 2, GL_UNSIGNED_BYTE, offsetof(Vertex, bone));
}

}  // namespace

void Geometry::Append(const Geometry& other, const Mat4& transform) {
  const glm::mat3 linear(transform);
  // A negative determinant means the transform mirrors, as a scale of (-1, 1, 1) does. That
  // reverses the winding of each triangle, which the index loop below undoes.
  const bool mirrors = glm::determinant(linear) < 0;
  // The cofactors turn normals as the inverse transpose does, but survive a scale of zero.
  const glm::mat3 cofactors(Cross(linear[1], linear[2]), Cross(linear[2], linear[0]),
                            Cross(linear[0], linear[1]));
  const auto first = static_cast<uint32_t>(vertices.size());
  for (Vertex vertex : other.vertices) {
    vertex.position = TransformPoint(transform, vertex.position);
    const Vec3 normal = cofactors * vertex.normal;
    const float length = Length(normal);
    // The cofactors equal the inverse transpose times the determinant, so under a mirror they
    // point the wrong way and the negative length turns them back. With a scale of (-1, 1, 1), the
    // normal (1, 0, 0) stays as it is until the division by -1 makes it (-1, 0, 0). A normal that
    // collapses to zero keeps its old value.
    if (length > 0) vertex.normal = normal / (mirrors ? -length : length);
    vertices.push_back(vertex);
  }
  // Indices are shifted past the vertices that were here before: with 4 of them, triangle 0 1 2
  // becomes 4 5 6, or 4 6 5 when mirrored.
  for (size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    indices.push_back(first + other.indices[i]);
    indices.push_back(first + other.indices[i + (mirrors ? 2 : 1)]);
    indices.push_back(first + other.indices[i + (mirrors ? 1 : 2)]);
  }
}

void Geometry::RecalculateNormals() {
  for (Vertex& vertex : vertices) vertex.normal = kZero;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vertex& a = vertices.at(indices[i]);
    Vertex& b = vertices.at(indices[i + 1]);
    Vertex& c = vertices.at(indices[i + 2]);
    // Left unnormalized, the cross product is as long as twice the triangle's area, so larger
    // triangles weigh more in the sum.
    const Vec3 normal = Cross(b.position - a.position, c.position - a.position);
    for (Vertex* corner : {&a, &b, &c}) corner->normal += normal;
  }
  for (Vertex& vertex : vertices) vertex.normal = Normalized(vertex.normal);
}

Bounds Geometry::CalculateBounds(const Mat4& transform) const {
  if (vertices.empty()) return {};
  Vec3 least(std::numeric_limits<float>::max());
  Vec3 most = -least;
  for (const Vertex& vertex : vertices) {
    const Vec3 position = TransformPoint(transform, vertex.position);
    least = glm::min(least, position);
    most = glm::max(most, position);
  }
  return Bounds::FromCorners(least, most);
}

bool Geometry::Faces(size_t first, Vec4 towards) const {
  const Vec3 a = vertices[indices[first]].position;
  const Vec3 b = vertices[indices[first + 1]].position;
  const Vec3 c = vertices[indices[first + 2]].position;
  // With w = 0 this tests against the direction itself, with w = 1 against the line from `a` to
  // the point. A triangle seen edge-on gives 0 and does not count as facing.
  return Dot(Cross(b - a, c - a), Vec3(towards) - towards.w * a) > 0;
}

void Geometry::KeepFacing(Vec3 direction) {
  std::vector<uint32_t> kept;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (Faces(i, Vec4(direction, 0))) {
      kept.insert(kept.end(), indices.begin() + i, indices.begin() + i + 3);
    }
  }
  // Only indices are dropped; the vertices stay, so the remaining indices still hold.
  indices = std::move(kept);
}

std::shared_ptr<Mesh> Mesh::LoadAsset(std::string_view path) {
  std::shared_ptr<Mesh> mesh = ReadAssetFile(kFolder, path, ReadAsset);
  mesh->SetName(std::string(path));
  return mesh;
}

std::shared_ptr<Mesh> Mesh::ReadAsset(const DataNode& node) {
  bool hullSketch = false;
  if (const DataNode* sketch = node.Find("sketch")) {
    if (sketch->AsString() != "hull") throw ContentError("the only sketch is \"hull\"");
    hullSketch = true;
  }
  return MergePieces(ReadModel(node), hullSketch);
}

void Mesh::SetName(std::string value) {
  if (coarse) coarse->name = value + " far";
  if (distant) distant->name = value + " far";
  if (sketch) sketch->name = value + " sketch";
  name = std::move(value);
}

const Geometry& Mesh::GetGeometry() const {
  if (build) {
    // `build` is emptied before it is called, so it runs a single time.
    geometry = std::exchange(build, nullptr)();
    bounds = geometry.CalculateBounds();
  }
  return geometry;
}

void Mesh::SetGeometry(Geometry value) {
  build = nullptr;
  coarse = nullptr;
  distant = nullptr;
  sketch = nullptr;
  geometry = std::move(value);
  bounds = geometry.CalculateBounds();
  uploaded = false;
  ++version;
}

const Bounds& Mesh::GetBounds() const {
  GetGeometry();
  return bounds;
}

void Mesh::Bind() {
  const bool isNew = !vertexArray.Exists();
  glBindVertexArray(vertexArray.Get());
  // A vertex array that had to be created anew needs its data and attributes again, even if
  // `uploaded` is set.
  if (uploaded && !isNew) return;

  const GLenum usage = isNew ? GL_STATIC_DRAW : GL_STREAM_DRAW;
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Get());
  glBufferData(GL_ARRAY_BUFFER, Vertices().size_bytes(), Vertices().data(), usage);
  // The vertex array records the index buffer binding, so it has to be bound first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer.Get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, Indices().size_bytes(), Indices().data(), usage);
  if (isNew) DescribeVertices();
  uploaded = true;
}

}  // namespace holdout
