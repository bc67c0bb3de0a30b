/*
 * Sets up and frees the framebuffers that the renderer draws into. A `Target` is used in a fixed
 * order: `Bind` selects the multisampled buffers, `Resolve` turns them into the plain picture, and
 * only then do `Show` and `BindPicture` have the new drawing to read. `ShadowMap` holds one depth
 * texture, filled after `Bind` and then sampled with a comparison. Both classes own GL names, so
 * they must be made, used and destroyed while the context is current.
 */
#include "engine/render/gpu/targets.h"

#include <stdexcept>
#include <utility>

#include <GLES3/gl3.h>

namespace toyshelf::gpu {
namespace {

// Drops the fraction, so 800.9 becomes 800; storage, viewport and blits all convert here and so
// agree on the size.
GLsizei Pixels(float length) { return static_cast<GLsizei>(length); }

}  // namespace

Target::Target(Vec2 size, int samples, uint32_t texture) : size(size) {
  const GLsizei width = Pixels(size.x);
  const GLsizei height = Pixels(size.y);
  glGenRenderbuffers(1, &colour);
  glBindRenderbuffer(GL_RENDERBUFFER, colour);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
  glGenRenderbuffers(1, &depth);
  glBindRenderbuffer(GL_RENDERBUFFER, depth);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
  glGenFramebuffers(1, &drawFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
  const bool isDrawable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;

  glGenFramebuffers(1, &pictureFramebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, pictureFramebuffer);
  // A given texture stays the caller's: `picture` remains 0, so `Release` leaves the texture
  // alone.
  if (texture) {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  } else {
    glGenRenderbuffers(1, &picture);
    glBindRenderbuffer(GL_RENDERBUFFER, picture);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, picture);
  }
  const bool isReadable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (!isDrawable || !isReadable) {
    // A constructor that throws gets no destructor call, so what was made so far is freed here.
    Release();
    throw std::runtime_error("the GPU cannot draw into a multisampled picture");
  }
}

Target& Target::operator=(Target&& other) noexcept {
  // Frees this target's own buffers before their names are overwritten. The move constructor comes
  // through here too, with its names still 0.
  Release();
  size = other.size;
  // Zeroing the source's names leaves its destructor nothing to delete.
  drawFramebuffer = std::exchange(other.drawFramebuffer, 0);
  colour = std::exchange(other.colour, 0);
  depth = std::exchange(other.depth, 0);
  pictureFramebuffer = std::exchange(other.pictureFramebuffer, 0);
  picture = std::exchange(other.picture, 0);
  return *this;
}

void Target::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, drawFramebuffer);
  glViewport(0, 0, Pixels(size.x), Pixels(size.y));
}

void Target::Resolve() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, drawFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, pictureFramebuffer);
  // GL ES resolves samples only between equal rectangles of the same format, so scaling has to
  // wait for `Show`. Both framebuffer bindings change here, so drawing into the samples again
  // needs another `Bind`.
  glBlitFramebuffer(0, 0, Pixels(size.x), Pixels(size.y), 0, 0, Pixels(size.x), Pixels(size.y),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void Target::Show(Vec2 windowSize) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, pictureFramebuffer);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  glBlitFramebuffer(0, 0, Pixels(size.x), Pixels(size.y), 0, 0, Pixels(windowSize.x),
                    Pixels(windowSize.y), GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

void Target::BindPicture() const { glBindFramebuffer(GL_READ_FRAMEBUFFER, pictureFramebuffer); }

// Names go back to 0, so a second call deletes nothing.
void Target::Release() {
  if (drawFramebuffer) glDeleteFramebuffers(1, &drawFramebuffer);
  if (pictureFramebuffer) glDeleteFramebuffers(1, &pictureFramebuffer);
  for (uint32_t* buffer : {&colour, &depth, &picture}) {
    if (*buffer) glDeleteRenderbuffers(1, buffer);
    *buffer = 0;
  }
  drawFramebuffer = pictureFramebuffer = 0;
}

ShadowMap::ShadowMap(int size) : size(size) {
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  // Comparing in the sampler lets each filtered tap blend four comparisons.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  // A lookup passes where the reference depth is no farther than the stored one: against 0.40, a
  // reference of 0.35 gives 1 and 0.55 gives 0.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
  // There is no colour attachment, so colour output and reading are switched off.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("the GPU cannot draw a shadow map");
  }
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &framebuffer);
  glDeleteTextures(1, &texture);
}

void ShadowMap::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size, size);
}

}  // namespace toyshelf::gpu
