/*
 * Makes and deletes OpenGL objects of several kinds through one pair of functions, which
 * `CallsFor` picks. `Get` makes the object when there is none and `Reset` deletes it, so both need
 * a current context when they have work to do.
 */
#include "engine/render/device/gl_name.h"

#include <GLES3/gl3.h>

namespace holdout {
namespace {

/// How each kind of object is made and deleted.
struct Calls {
  void (*make)(GLsizei, GLuint*);
  void (*remove)(GLsizei, const GLuint*);
};

Calls CallsFor(GlName::Kind kind) {
  switch (kind) {
    case GlName::Kind::Buffer:
      return {glGenBuffers, glDeleteBuffers};
    case GlName::Kind::VertexArray:
      return {glGenVertexArrays, glDeleteVertexArrays};
    case GlName::Kind::Texture:
      return {glGenTextures, glDeleteTextures};
    case GlName::Kind::Renderbuffer:
      return {glGenRenderbuffers, glDeleteRenderbuffers};
    case GlName::Kind::Framebuffer:
      return {glGenFramebuffers, glDeleteFramebuffers};
    case GlName::Kind::Program:
      break;
  }
  // Programs are made and deleted singly, so these ignore the count, which is 1 in both callers.
  return {[](GLsizei, GLuint* name) { *name = glCreateProgram(); },
          [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }};
}

}  // namespace

unsigned GlName::Get() {
  if (name == 0) CallsFor(kind).make(1, &name);
  return name;
}

void GlName::Reset() {
  if (name == 0) return;
  CallsFor(kind).remove(1, &name);
  // A second `Reset` then does nothing, and `Get` makes a new object.
  name = 0;
}

}  // namespace holdout
