#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace toyshelf::gpu {

/// Where a picture is drawn: a multisampled colour and depth buffer, and the plain picture it
/// resolves into, which is either its own or a texture's.
class Target {
 public:
  Target() = default;
  /// `texture` 0 gives the target a picture of its own.
  Target(Vec2 size, int samples, uint32_t texture = 0);
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  Target(Target&& other) noexcept { *this = static_cast<Target&&>(other); }
  Target& operator=(Target&& other) noexcept;
  ~Target() { Release(); }

  Vec2 Size() const { return size; }
  /// Makes the multisampled buffer the one drawn into, over all of it.
  void Bind() const;
  /// Turns the samples into the picture.
  void Resolve() const;
  /// Copies the picture to framebuffer 0.
  void Show(Vec2 windowSize) const;
  /// Binds the picture for reading.
  void BindPicture() const;

 private:
  void Release();

  Vec2 size;
  uint32_t drawFramebuffer = 0;
  uint32_t colour = 0;
  uint32_t depth = 0;
  uint32_t pictureFramebuffer = 0;
  uint32_t picture = 0;  ///< A renderbuffer of its own; 0 when it resolves into a texture.
};

/// The depth of the world as the sun sees it.
class ShadowMap {
 public:
  explicit ShadowMap(int size);
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;
  ~ShadowMap();

  int Size() const { return size; }
  void Bind() const;
  uint32_t Texture() const { return texture; }

 private:
  int size;
  uint32_t framebuffer = 0;
  uint32_t texture = 0;
};

}  // namespace toyshelf::gpu
