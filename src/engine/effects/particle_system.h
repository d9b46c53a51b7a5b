#pragma once

#include <vector>

#include "engine/effects/effect_renderer.h"

namespace holdout {

class DataNode;
class RandomStream;
struct Viewpoint;

/// A number drawn anew for each particle. In content: a number, or `[low, high]`.
struct Spread {
  static Spread FromData(const DataNode& node);

  float Draw(RandomStream& random) const;

  float low = 0;
  float high = 0;
};

/// Emits and draws small sprites; docs/animation.md lists its fields. A particle's course is a
/// formula of its age, so particles that nobody sees cost nothing between birth and death.
/// `Play`, `Stop`, `Clear` and `IsAlive` include the systems of the objects below.
class ParticleSystem final : public EffectRenderer {
 public:
  enum class Shape { Sphere, Hemisphere, Cone, Fountain, Circle, Box };
  enum class Facing { Camera, Ground, Motion };

  static void Describe(Fields<ParticleSystem>& fields);

  /// Starts emitting at the end of this frame's updates, unless it is emitting already.
  void Play();
  /// Ends the emission; particles that are out live on.
  void Stop();
  /// Removes the particles that are out.
  void Clear();
  /// True from `Play` until the emission has ended and the last particle has died.
  bool IsAlive() const;
  bool IsEmitting() const { return emitting; }
  bool IsLooping() const { return loop; }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  /// Particles that are out keep the colour and size they were born with.
  Color StartColor() const { return GetColor(); }
  void SetStartColor(Color value) { SetColor(value); }
  /// The largest size at birth; setting it scales the whole range.
  float StartSize() const { return size.high; }
  void SetStartSize(float value);

  /// Hands the drawing to a screen: cameras skip it, and spheres flatten into the xy plane.
  void MoveIntoScreen() { inScreen = true; }
  /// Four corners in the world for each particle.
  std::vector<Vertex> BuildQuads(const Viewpoint& view, Color tint = kWhite) const;

  Bounds WorldBounds() const override;
  void Submit(DrawList& list) override;

  void OnLateUpdate() override;

 private:
  struct Particle {
    Vec3 origin = kZero;
    Vec3 velocity = kZero;
    Color color;
    float birth = 0;
    float lifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float scale = 1;  ///< The object's, for a particle that lives in the world.
    float reach = 0;
  };
  struct Launch {
    Vec3 position = kZero;
    Vec3 direction = kUp;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Begin();
  void AdvanceEmission(float deltaTime);
  /// Emits with the object shifted by `offset` from where it stands.
  void Emit(Vec3 offset);
  Launch DrawLaunch(RandomStream& random) const;
  Vec3 PositionAt(const Particle& particle, float age) const;
  Vec3 VelocityAt(const Particle& particle, float age) const;
  /// How far from its origin a particle can ever be drawn.
  float ReachOf(const Particle& particle) const;

  bool playOnEnable = true;
  bool loop = false;
  float duration = 0;
  float delay = 0;
  int burst = 0;
  float rate = 0;
  float ratePerUnit = 0;
  int maxParticles = 200;
  Spread lifetime{1, 1};
  Spread speed;
  Spread size{0.3f, 0.3f};
  Spread rotation;
  Spread spin;
  std::vector<Color> colors;
  std::vector<float> sizeOverLife;
  std::vector<float> alphaOverLife;
  std::vector<Color> colorOverLife;
  Shape shape = Shape::Sphere;
  float radius = 0;
  float angle = 25;
  Vec3 box = kOne;
  bool fromEdge = false;
  Vec3 velocity = kZero;
  float gravity = 0;
  float drag = 0;
  bool floor = false;
  Facing facing = Facing::Camera;
  float stretch = 0;
  bool local = false;

  std::vector<Particle> particles;
  Bounds reach;  ///< Holds every particle that is out.
  bool emitting = false;
  bool inScreen = false;
  float clock = 0;       ///< Seconds since it was last empty and idle; births are dated by it.
  float emittedFor = 0;  ///< Seconds; negative during the delay.
  std::optional<float> nextBurst;
  float owed = 0;  ///< The fraction of a particle that the rates have built up.
  std::optional<Vec3> lastPosition;
};

}  // namespace holdout
