#pragma once

// The toy's proportions, in units. A piece's size counts studs across and plates up; its origin is
// the middle of its bottom face.

namespace toyshelf {

inline constexpr float kStud = 0.4f;    ///< From one stud to the next.
inline constexpr float kPlate = 0.16f;  ///< A brick is three plates high.
inline constexpr float kBrick = 3 * kPlate;
/// Kept free on every side, so that neighbours do not touch.
inline constexpr float kGap = 0.01f;
inline constexpr float kStudRadius = 0.12f;
inline constexpr float kStudHeight = 0.08f;
/// How far edges are cut back.
inline constexpr float kBevel = 0.02f;
/// The thickness of the walls round the hollow underneath, and of the top above it.
inline constexpr float kWall = 0.06f;
/// A tube under the hollow just touches the four studs round it of the piece below.
inline constexpr float kTubeRadius = 0.16f;

// The vertex colour that darkens creases; the renderer multiplies it by the material's.
inline constexpr float kCreaseShade = 0.6f;
inline constexpr float kHollowShade = 0.45f;
inline constexpr float kDeepShade = 0.3f;

}  // namespace toyshelf
