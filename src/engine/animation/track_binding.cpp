/*
 * Turns the tracks of a clip into functions that each write a value to one target. BindClip finds
 * a track's object; Bind takes any channel suffix off the property, tries the object's own pose
 * and switch, then goes through its components. An empty function means no match and lets the
 * caller try the next candidate. Names are looked up only while binding; afterwards each function
 * holds a Ref to its target and tests it before writing.
 */
#include "engine/animation/track_binding.h"

#include <optional>
#include <string_view>

#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace toyshelf {
namespace {

using Kind = AnimationTrack::Kind;
using Apply = std::function<void(Vec4)>;

/// The channel that a suffix such as ".y" or ".a" picks, taken off `property`.
std::optional<int> TakeChannel(std::string& property) {
  // In "position.y" the dot is at 8 and the size is 10, so one letter follows: the property
  // becomes "position" and the channel 1. "Image.color" has a longer last part and stays whole.
  const size_t dot = property.rfind('.');
  if (dot == std::string::npos || dot + 2 != property.size()) return std::nullopt;
  const size_t channel = std::string_view("xyzw").find(property.back());
  const size_t colorChannel = std::string_view("rgba").find(property.back());
  if (channel == std::string_view::npos && colorChannel == std::string_view::npos) {
    return std::nullopt;
  }
  property.resize(dot);
  // The two sets of letters share none, so at most one search succeeds; "y" and "g" both give 1.
  return static_cast<int>(channel != std::string_view::npos ? channel : colorChannel);
}

/// Writes either the whole value or one channel of it over what is there.
template <class Value>
void Write(Value& target, Vec4 value, std::optional<int> channel) {
  if (channel) {
    // A track for one channel carries its number in x, whichever channel it goes to.
    target[*channel] = value.x;
  } else {
    for (int i = 0; i < Value::length(); ++i) target[i] = value[i];
  }
}

Apply BindPose(Ref<SceneObject> object, const std::string& property, std::optional<int> channel) {
  if (property == "position") {
    return [object, channel](Vec4 value) {
      if (!object) return;
      Vec3 position = object->LocalPosition();
      Write(position, value, channel);
      object->SetLocalPosition(position);
    };
  }
  if (property == "angles") {
    return [object, channel](Vec4 value) {
      if (!object) return;
      // Without a channel all three angles are overwritten, so the present ones are read only when
      // two of them must be kept.
      Vec3 angles = channel ? object->LocalEulerAngles() : Vec3();
      Write(angles, value, channel);
      object->SetLocalEulerAngles(angles);
    };
  }
  if (property == "scale") {
    return [object, channel](Vec4 value) {
      if (!object) return;
      Vec3 scale = object->LocalScale();
      Write(scale, value, channel);
      object->SetLocalScale(scale);
    };
  }
  if (property == "active" && !channel) {
    return [object](Vec4 value) {
      if (object) object->SetActive(value.x > 0.5f);
    };
  }
  return nullptr;
}

/// A writer for the field when it is of a type that this track can fill.
template <class Field>
Apply BindField(Ref<Component> component, Field* field, std::optional<int> channel) {
  if (!field) return nullptr;
  return [component, field, channel](Vec4 value) {
    // The field lies inside the component, so its pointer may be used only while the component
    // lives.
    if (!component) return;
    if constexpr (std::is_same_v<Field, float>) {
      *field = value.x;
    } else if constexpr (std::is_same_v<Field, bool>) {
      *field = value.x > 0.5f;
    } else if constexpr (std::is_same_v<Field, Color>) {
      Vec4 channels(field->r, field->g, field->b, field->a);
      Write(channels, value, channel);
      *field = {channels.r, channels.g, channels.b, channels.a};
    } else {
      Write(*field, value, channel);
    }
  };
}

Apply BindComponentField(Component& component, const std::string& name, Kind kind,
                         std::optional<int> channel) {
  const Fields fields = Fields::Of(component);
  // With a channel the track's kind is not consulted; the field may be of any of these three
  // types.
  if (channel) {
    if (Apply apply = BindField(&component, fields.Find<Vec3>(name), channel)) return apply;
    if (Apply apply = BindField(&component, fields.Find<Vec4>(name), channel)) return apply;
    return BindField(&component, fields.Find<Color>(name), channel);
  }
  switch (kind) {
    case Kind::Float: return BindField(&component, fields.Find<float>(name), channel);
    case Kind::Bool: return BindField(&component, fields.Find<bool>(name), channel);
    case Kind::Vec3: return BindField(&component, fields.Find<Vec3>(name), channel);
    case Kind::Color:
      if (Apply apply = BindField(&component, fields.Find<Color>(name), channel)) return apply;
      return BindField(&component, fields.Find<Vec4>(name), channel);
  }
  return nullptr;
}

Apply Bind(const AnimationTrack& track, SceneObject& object) {
  std::string property = track.property;
  const std::optional<int> channel = TakeChannel(property);
  // Pose names come first, so a component's field called "position" is reached only with its type
  // in front.
  if (Apply apply = BindPose(&object, property, channel)) return apply;

  // "Image.color" names the component's type; a bare "color" takes the first that has one.
  const size_t dot = property.find('.');
  const std::string type = dot == std::string::npos ? "" : property.substr(0, dot);
  // "Image.color.a" has lost its ".a" by now and splits into "Image" and "color".
  const std::string field = dot == std::string::npos ? property : property.substr(dot + 1);
  for (const auto& component : object.Components()) {
    if (!type.empty() && TypeName(typeid(*component)) != type) continue;
    if (Apply apply = BindComponentField(*component, field, track.kind, channel)) return apply;
  }
  return nullptr;
}

}  // namespace

std::vector<TrackBinding> BindClip(const AnimationClip& clip, SceneObject& root) {
  std::vector<TrackBinding> bindings;
  for (const AnimationTrack& track : clip.tracks) {
    const Ref<SceneObject> object =
        track.path.empty() ? Ref<SceneObject>(&root) : root.Find(track.path);
    if (!object) continue;
    if (Apply apply = Bind(track, *object)) {
      // The binding points into `clip.tracks`, so the clip must outlive it and its tracks must
      // stay where they are.
      bindings.push_back({&track, std::move(apply)});
    } else {
      const Data& source = track.source;
      LogError("{}:{}: {} has nothing to animate as '{}'", source.file ? *source.file : "clip",
               source.line, object->Path(), track.property);
    }
  }
  return bindings;
}

}  // namespace toyshelf
