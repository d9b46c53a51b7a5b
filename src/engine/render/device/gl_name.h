#pragma once

namespace holdout {

/// Owns one OpenGL object, which is made the first time it is asked for. A copy starts without one.
class GlName {
 public:
  enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

  explicit GlName(Kind kind) : kind(kind) {}
  GlName(const GlName& other) : kind(other.kind) {}
  GlName& operator=(const GlName&) = delete;
  ~GlName() { Reset(); }

  bool Exists() const { return name != 0; }
  unsigned Get();
  void Reset();

 private:
  Kind kind;
  unsigned name = 0;
};

}  // namespace holdout
