#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/layer_mask.h"
#include "engine/scene/scene_object.h"

namespace toyshelf {

struct AnimationInfo;

/// Small helpers that the whole game uses. Parsers never fail: what does not parse reads as 0.
struct Extensions {
  // Text and numbers. Numbers are read the same way whatever the machine's locale.
  static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
  /// A decimal whole number with an optional sign and blanks around it.
  static int ToInt(std::string_view text);
  static std::optional<int> TryToInt(std::string_view text);
  static float ToFloat(std::string_view text);
  /// The nearest whole number; a half goes to the even one, so 2.5 gives 2.
  static int ToInt(float value);
  static bool IsEvenNumber(int value) { return (value & 1) == 0; }
  /// Equal within a millionth of the larger, or within a hair of zero.
  static bool Approximately(float a, float b);
  static bool Approximately(Vec2 a, Vec2 b);
  static bool Approximately(Vec3 a, Vec3 b);
  /// The pieces of `text` between `separator`s that are whole numbers, in order. `isAllSuccess`
  /// tells whether every piece was one; an empty text is one empty piece.
  static std::vector<int> TryGetNumbersByString(std::string_view text, char separator,
                                                bool& isAllSuccess);
  /// "MenuScreen2" gives "menu_screen_2".
  static std::string ToSnakeCase(std::string_view text);
  /// "menu_ screen" gives "MenuScreen".
  static std::string ToPascalCase(std::string_view text);

  // Dates, saved as the decimal text of a packed 64-bit number: 100 ns ticks since the year 1 in
  // the low 62 bits, and in the top two what kind of time it is. A date is written as a local
  // time, which packs its universal ticks with the top bit set.
  static std::string ToBinaryString(DateTime date);
  /// The date of a packed text; the earliest date when the text is no such number.
  static DateTime ToDateTime(std::string_view text);
  /// 0001-01-01 00:00, whose packed form is 0.
  static DateTime EarliestDate();

  // Vectors.
  /// Three angles, each in [0, 360].
  static Vec3 RandomAngle();
  static Vec2 ToVector2(Vec3 v) { return {v.x, v.y}; }
  /// Replaces the components that are given: a NaN leaves one as it is.
  static Vec3 SetValues(Vec3 v, float x = kKeep, float y = kKeep, float z = kKeep);
  /// Adds to the components that are given: a NaN leaves one as it is.
  static Vec3 AddValues(Vec3 v, float x = kKeep, float y = kKeep, float z = kKeep);
  static Vec3 RotatePointByYAxis(Vec3 v, float angleInRadians);
  /// Component-wise 1 / v; a zero component gives an infinite one.
  static Vec3 Invert(Vec3 v) { return {1 / v.x, 1 / v.y, 1 / v.z}; }
  /// Screen pixels as fractions of the screen: (0, 0) bottom left, (1, 1) top right.
  static Vec2 ScreenToPoint(Vec2 pixels);
  static constexpr float kKeep = std::numeric_limits<float>::quiet_NaN();

  // Colours and layers.
  /// Every channel exactly the same.
  static bool Equals(Color c1, Color c2) { return c1 == c2; }
  static bool IsInLayerMask(const SceneObject& target, LayerMask mask) {
    return mask.Has(target.layer);
  }

  // Scene objects.
  /// The whole object of `component`, at the end of the frame; nothing for an absent one.
  static void DestroyGameObject(Ref<Component> component);
  static void DestroyImmediateGameObject(Ref<Component> component);
  /// Destroys the objects of the items, the last first, and empties the list.
  template <class T>
  static void DestroyAllFromScene(std::vector<Ref<T>>& components) {
    for (auto item = components.rbegin(); item != components.rend(); ++item) {
      DestroyGameObject(*item);
    }
    components.clear();
  }
  /// Scales `target` to `newScale` about `pivot`, the x ratio serving all three axes.
  static void ScaleAround(SceneObject& target, Vec3 pivot, Vec3 newScale);
  /// Moves `target` to a world position, and turns and scales it when those are given, all at
  /// once with `info`'s timing and the tween id `id`. `callback` follows the move.
  static void DoTransform(Ref<SceneObject> target, Vec3 newPosition,
                          std::optional<Vec3> newRotation, std::optional<Vec3> newScale,
                          const AnimationInfo& info, AnyRef id, Action callback = {});

  // Lists. Draws come from the running app's random source unless said otherwise.
  template <class T>
  static bool IsNullOrEmpty(const std::vector<T>& list) {
    return list.empty();
  }
  /// Whether the first item that `predicate` picks is a present one, not a default item.
  template <class T, class Predicate>
  static bool Contains(const std::vector<T>& list, Predicate predicate) {
    const auto found = std::ranges::find_if(list, predicate);
    return found != list.end() && *found != T{};
  }
  /// Appends the items of `source` in order.
  template <class Target, class Source>
  static void AddRange(Target& target, const Source& source) {
    target.insert(target.end(), std::begin(source), std::end(source));
  }
  /// An item at random, taken out of the list when asked; a default item for an empty list.
  template <class T>
  static T RandomValue(std::vector<T>& list, bool isNeedRemoveValue = false) {
    if (list.empty()) return T{};
    const T value = list[Random::Shared().Index(list.size())];
    if (isNeedRemoveValue) list.erase(std::ranges::find(list, value));
    return value;
  }
  /// Up to `count` items at random, each at most once unless repeats are allowed.
  template <class T>
  static std::vector<T> RandomValues(const std::vector<T>& list, int count,
                                     bool isRepeatAvailable) {
    std::vector<T> left = list;
    std::vector<T> taken;
    for (int i = 0; i < count && !left.empty(); ++i) {
      taken.push_back(RandomValue(left, !isRepeatAvailable));
    }
    return taken;
  }
  /// Up to `count` entries at random, drawn with a generator of their own.
  template <class K, class V>
  static std::map<K, V> RandomValues(const std::map<K, V>& map, int count, bool isRepeatAvailable) {
    Random random(Random::Shared().Bits());
    std::map<K, V> left = map;
    std::map<K, V> taken;
    for (int i = 0; i < count && !left.empty(); ++i) {
      const auto entry = std::next(left.begin(), random.Index(left.size()));
      taken.insert(*entry);
      if (!isRepeatAvailable) left.erase(entry);
    }
    return taken;
  }
  /// The items in a random order.
  template <class T>
  static std::vector<T> MixValues(const std::vector<T>& list) {
    return RandomValues(list, static_cast<int>(list.size()), false);
  }
  /// Puts the items in a random order in place, with a generator of its own.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    Random random(Random::Shared().Bits());
    for (size_t i = list.size(); i > 1; --i) std::swap(list[random.Index(i)], list[i - 1]);
  }
  /// Takes the first equal of each item of `excluded` out of `list`; gives those it found.
  template <class T>
  static std::vector<T> RemoveSequence(std::vector<T>& list, const std::vector<T>& excluded) {
    std::vector<T> removed;
    for (const T& item : excluded) {
      const auto found = std::ranges::find(list, item);
      if (found == list.end()) continue;
      removed.push_back(*found);
      list.erase(found);
    }
    return removed;
  }
  /// Takes out the first item equal to the last one.
  template <class T>
  static void RemoveLast(std::vector<T>& list) {
    if (!list.empty()) list.erase(std::ranges::find(list, list.back()));
  }
};

}  // namespace toyshelf
