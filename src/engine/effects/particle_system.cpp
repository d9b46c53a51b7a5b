/*
 * Emits particles and draws them as quads, working out each path from the values at birth rather
 * than step by step. `Begin` starts emission; each `OnLateUpdate` advances the clock, removes the
 * dead and lets `AdvanceEmission` call `Emit`. `BuildQuads` then derives place, size and colour
 * from a particle's age. `reach` encloses the paths of the living particles, and must be kept up
 * by whatever adds or removes them, because `WorldBounds` relies on it.
 */
#include "engine/effects/particle_system.h"

#include "engine/content/fields.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/frame/draw_list.h"
#include "engine/system/app_state.h"
#include "engine/system/random.h"
#include "engine/system/time.h"

namespace holdout {
namespace {

/// Where particles with a floor come to rest: just above whatever lies on the ground.
constexpr float kFloorHeight = 0.08f;
/// A longer move in one frame is a jump to another place, and leaves no particles behind.
constexpr float kLongestStride = 10;

/// Apart from the game's generator, so that no effect can change a match.
struct EffectRandom {
  RandomStream stream{1};
};

/// Values spread evenly over a life; `fallback` when there are none.
template <class T>
T OverLife(const std::vector<T>& values, float progress, T fallback) {
  if (values.empty()) return fallback;
  // With three values and a progress of 0.75 the position is 1.5, halfway between the second and
  // the third.
  const float position = Clamp01(progress) * static_cast<float>(values.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  // At the very end of a life the index is already the last, so the value is blended with itself.
  const T& next = values[std::min(index + 1, values.size() - 1)];
  return LerpUnclamped(values[index], next, position - static_cast<float>(index));
}

/// The distance that a speed of one covers against drag.
float Coasted(float drag, float age) { return drag > 0 ? -std::expm1(-drag * age) / drag : age; }

/// The distance that an acceleration of one covers against drag.
float Fallen(float drag, float age) {
  // The integral of `Coasted` over the age. Without drag it becomes the familiar half square: 2
  // after two seconds.
  return drag > 0 ? (age - Coasted(drag, age)) / drag : age * age / 2;
}

/// Whether `test` holds for any system on or below the object.
template <class Test>
bool AnySystem(const SceneObject& object, const Test& test) {
  if (auto* system = object.GetComponent<ParticleSystem>(); system && test(*system)) return true;
  return std::ranges::any_of(object.Children(),
                             [&](const SceneObject* child) { return AnySystem(*child, test); });
}

}  // namespace

Spread Spread::FromData(const DataNode& node) {
  // A single number is a range with equal ends, so `Draw` returns that number.
  if (node.IsNumber()) return {node.AsFloat(), node.AsFloat()};
  const auto ends = holdout::FromData<Vec2>(node);
  return {ends.x, ends.y};
}

float Spread::Draw(RandomStream& random) const { return LerpUnclamped(low, high, random.Value()); }

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
  EffectRenderer::Describe(fields);
  fields.Add("playOnEnable", &ParticleSystem::playOnEnable);
  fields.Add("loop", &ParticleSystem::loop);
  fields.Add("duration", &ParticleSystem::duration);
  fields.Add("delay", &ParticleSystem::delay);
  fields.Add("burst", &ParticleSystem::burst);
  fields.Add("rate", &ParticleSystem::rate);
  fields.Add("ratePerUnit", &ParticleSystem::ratePerUnit);
  fields.Add("maxParticles", &ParticleSystem::maxParticles);
  fields.Add("lifetime", &ParticleSystem::lifetime);
  fields.Add("speed", &ParticleSystem::speed);
  fields.Add("size", &ParticleSystem::size);
  fields.Add("rotation", &ParticleSystem::rotation);
  fields.Add("spin", &ParticleSystem::spin);
  fields.Add("colors", &ParticleSystem::colors);
  fields.Add("sizeOverLife", &ParticleSystem::sizeOverLife);
  fields.Add("alphaOverLife", &ParticleSystem::alphaOverLife);
  fields.Add("colorOverLife", &ParticleSystem::colorOverLife);
  fields.Add("shape", &ParticleSystem::shape);
  fields.Add("radius", &ParticleSystem::radius);
  fields.Add("angle", &ParticleSystem::angle);
  fields.Add("box", &ParticleSystem::box);
  fields.Add("fromEdge", &ParticleSystem::fromEdge);
  fields.Add("velocity", &ParticleSystem::velocity);
  fields.Add("gravity", &ParticleSystem::gravity);
  fields.Add("drag", &ParticleSystem::drag);
  fields.Add("floor", &ParticleSystem::floor);
  fields.Add("facing", &ParticleSystem::facing);
  fields.Add("stretch", &ParticleSystem::stretch);
  fields.Add("local", &ParticleSystem::local);
}

void ParticleSystem::OnCreate() {
  // An authored sprite or material is left alone; the dot only fills in for a system that has
  // neither.
  if (!GetSprite() && SharedMaterial()->Name() == DefaultMaterial()) {
    SetSprite(Content::Load<Sprite>("particles/dot"));
  }
}

void ParticleSystem::OnEnable() {
  EffectRenderer::OnEnable();
  if (playOnEnable) Begin();
}

void ParticleSystem::OnDisable() {
  EffectRenderer::OnDisable();
  emitting = false;
  particles.clear();
}

void ParticleSystem::Play() {
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->Begin();
}

// Ends emission only; living particles play out their lives.
void ParticleSystem::Stop() {
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->emitting = false;
}

// Removes the living particles only; a system that is emitting goes on.
void ParticleSystem::Clear() {
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
    system->particles.clear();
  }
}

// A system waiting out its delay counts too, since `Begin` sets `emitting` at once.
bool ParticleSystem::IsAlive() const {
  return AnySystem(Object(), [](const ParticleSystem& system) {
    return system.emitting || !system.particles.empty();
  });
}

void ParticleSystem::SetStartSize(float value) {
  // Keeps the ratio of the ends: a size of 1 to 2 set to 4 becomes 2 to 4. With a high end of zero
  // there is no ratio, and both ends take the value.
  size = {size.high > 0 ? value * size.low / size.high : value, value};
}

void ParticleSystem::Begin() {
  if (emitting || !IsEnabled()) return;
  // Births are measured on this clock, so it may restart only when no particle is left; otherwise
  // ages would turn negative.
  if (particles.empty()) clock = 0;
  emitting = true;
  // Starts below zero, and emission waits until the delay has brought it up to zero.
  emittedFor = -delay;
  nextBurst = 0;
  owed = 0;
  // Forgets where the last run ended, so the way from there to here leaves no trail.
  lastPosition.reset();
}

void ParticleSystem::OnLateUpdate() {
  if (!emitting && particles.empty()) return;
  const float deltaTime = Time::Delta();
  clock += deltaTime;
  const std::size_t died = std::erase_if(
      particles, [&](const Particle& old) { return clock - old.birth >= old.lifetime; });
  if (died > 0 && !particles.empty()) {
    // `Encapsulate` can only grow the box, so after deaths it is rebuilt from a survivor. `Bounds`
    // takes a full size, hence twice the reach.
    reach.center = particles.back().origin;
    reach.size = kZero;
    for (const Particle& particle : particles) {
      reach.Encapsulate(Bounds{particle.origin, Vec3(2 * particle.reach)});
    }
  }
  // Comes after the removal, so that the dead no longer count against `maxParticles`.
  if (emitting) AdvanceEmission(deltaTime);
}

void ParticleSystem::AdvanceEmission(float deltaTime) {
  emittedFor += deltaTime;
  if (emittedFor < 0) return;

  if (nextBurst && emittedFor >= *nextBurst) {
    for (int count = 0; count < std::min(burst, maxParticles); ++count) Emit(kZero);
    // Counted from the planned time, not the current one, so late frames cause no drift: a
    // duration of 2 plans bursts at 0, 2 and 4. At most one is given per frame.
    nextBurst = loop && duration > 0 ? std::optional(*nextBurst + duration) : std::nullopt;
  }

  Vec3 stride = kZero;
  if (ratePerUnit > 0) {
    stride = Position() - lastPosition.value_or(Position());
    // After a jump the new position is still recorded below, so the next stride is measured from
    // there.
    if (!IsFinite(stride) || (!inScreen && Length(stride) > kLongestStride)) stride = kZero;
    lastPosition = Position();
  }
  // Carries fractions over between frames. At a rate of 10 and frames of 0.016 s each adds 0.16;
  // the seventh reaches 1.12, which emits one particle and leaves 0.12.
  owed += rate * deltaTime + ratePerUnit * Length(stride);
  const int due = std::min(FloorToInt(owed), maxParticles);
  // Keeps only the fraction, so particles above the cap are dropped rather than saved up for later
  // frames.
  owed -= std::floor(owed);
  // Spreads the particles back along the frame's path: with four due, they lie 0, 1/4, 1/2 and 3/4
  // of the stride behind.
  for (int count = 0; count < due; ++count) Emit(-stride * InverseLerp(0, due, count));

  // Checked last, so a system with a duration of zero still gives its burst.
  if (!loop && emittedFor >= duration) emitting = false;
}

void ParticleSystem::Emit(Vec3 offset) {
  if (ParticleCount() >= maxParticles) return;
  RandomStream& random = AppState<EffectRandom>().stream;
  const Launch launch = DrawLaunch(random);

  Particle particle;
  particle.origin = launch.position;
  particle.velocity = launch.direction * speed.Draw(random);
  // Particles in the world are placed once and no longer follow the object. Local ones stay in its
  // space and are transformed when drawn. The scale is taken from the x axis alone.
  if (!local) {
    particle.scale = std::abs(Object().WorldScale().x);
    particle.origin = Object().TransformPoint(particle.origin) + offset;
    particle.velocity = Object().TransformVector(particle.velocity);
  }
  // Added after the transform, so in the world it follows the world's axes and not the object's
  // turn.
  particle.velocity += velocity * particle.scale;
  particle.color = StartColor();
  if (!colors.empty()) particle.color = particle.color * random.Pick(colors);
  particle.birth = clock;
  particle.lifetime = lifetime.Draw(random);
  particle.size = size.Draw(random) * particle.scale;
  particle.rotation = rotation.Draw(random);
  particle.spin = spin.Draw(random);
  // Needs the final velocity, scale, size and lifetime, so it has to follow them.
  particle.reach = ReachOf(particle);
  // One position that is not finite would spoil the shared box, and `BuildQuads` divides by the
  // lifetime. The negated test also turns away NaN.
  if (!IsFinite(particle.origin) || !(particle.lifetime > 0)) return;

  // The box may be left over from particles long gone, so the first new one starts it afresh.
  if (particles.empty()) reach = {particle.origin};
  reach.Encapsulate(Bounds{particle.origin, Vec3(2 * particle.reach)});
  particles.push_back(particle);
}

ParticleSystem::Launch ParticleSystem::DrawLaunch(RandomStream& random) const {
  const float turn = random.Range(0.0f, 2 * kPi);
  const Vec2 round(std::cos(turn), std::sin(turn));
  // The root spreads particles evenly over the disc: a draw of 0.25 gives half the radius, within
  // which a quarter of the area lies.
  const float outward = fromEdge ? 1 : std::sqrt(random.Value());
  const Vec2 onDisc = round * outward * radius;
  // The tilt grows with the distance from the middle: the centre shoots straight ahead, the rim
  // leans out by the full `angle`.
  const Vec2 aside = round * std::sin(angle * kDegToRad * outward);
  const float ahead = std::cos(angle * kDegToRad * outward);

  switch (shape) {
    case Shape::Cone:
      return {{onDisc, 0}, {aside, ahead}};
    case Shape::Fountain:
      return {{onDisc.x, 0, onDisc.y}, {aside.x, ahead, aside.y}};
    case Shape::Circle:
      return {{onDisc.x, 0, onDisc.y}, {round.x, 0, round.y}};
    case Shape::Box:
      return {box * (Vec3{random.Value(), random.Value(), random.Value()} - 0.5f), kUp};
    case Shape::Sphere:
    case Shape::Hemisphere:
      break;
  }
  Vec3 direction = inScreen ? Vec3(round, 0) : random.OnUnitSphere();
  // Mirrors the lower half upwards instead of drawing again.
  if (shape == Shape::Hemisphere) direction.y = std::abs(direction.y);
  return {direction * outward * radius, direction};
}

Vec3 ParticleSystem::PositionAt(const Particle& particle, float age) const {
  return particle.origin + particle.velocity * Coasted(drag, age) -
         kUp * (gravity * particle.scale * Fallen(drag, age));
}

Vec3 ParticleSystem::VelocityAt(const Particle& particle, float age) const {
  // The derivative of `PositionAt`; the two must change together, or stretched particles no longer
  // point along their path.
  return particle.velocity * std::exp(-drag * age) -
         kUp * (gravity * particle.scale * Coasted(drag, age));
}

float ParticleSystem::ReachOf(const Particle& particle) const {
  const float growth = sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife);
  // Adds flight and fall as if both led the same way. The size counts in full, though half a
  // square's diagonal is only about 0.71 of its side, so turned corners fit in.
  return Length(particle.velocity) * (Coasted(drag, particle.lifetime) + stretch) +
         std::abs(gravity) * particle.scale * Fallen(drag, particle.lifetime) +
         particle.size * growth;
}

Bounds ParticleSystem::WorldBounds() const {
  if (particles.empty()) return {Position()};
  return local ? reach.Transformed(Object().LocalToWorld()) : reach;
}

std::vector<Vertex> ParticleSystem::BuildQuads(const Viewpoint& view, Color tint) const {
  std::vector<Vertex> vertices;
  vertices.reserve(4 * particles.size());
  const Mat4 toWorld = local ? Object().LocalToWorld() : Mat4(1);
  // The length of the matrix's first column. It is 1 for particles in the world, whose size was
  // already scaled in `Emit`.
  const float scale = Length(Vec3(toWorld[0]));
  const Vec3 planeRight = facing == Facing::Ground ? kRight : view.right;
  const Vec3 planeUp = facing == Facing::Ground ? kForward : view.up;

  for (const Particle& particle : particles) {
    const float age = clock - particle.birth;
    const float progress = age / particle.lifetime;
    Vec3 centre = TransformPoint(toWorld, PositionAt(particle, age));
    // Changes only the drawn height; the path itself runs on below the floor.
    if (floor) centre.y = std::max(centre.y, kFloorHeight);
    const float halfSize = particle.size * scale * OverLife(sizeOverLife, progress, 1.0f) / 2;
    Color color = particle.color * tint * OverLife(colorOverLife, progress, kWhite);
    color.a *= OverLife(alphaOverLife, progress, 1.0f);

    const float turn = (particle.rotation + particle.spin * age) * kDegToRad;
    // The direction of the quad's top within the plane: no turn gives (0, 1), and 90 degrees gives
    // (1, 0), a clockwise turn.
    Vec2 top(std::sin(turn), std::cos(turn));
    float halfLength = halfSize;
    if (facing == Facing::Motion) {
      const Vec3 motion = TransformVector(toWorld, VelocityAt(particle, age));
      const Vec2 seen(Dot(motion, planeRight), Dot(motion, planeUp));
      // A particle that seems to stand still has no direction to follow and keeps its own
      // rotation.
      if (!Approximately(seen, Vec2(0))) top = Normalized(seen);
      // A seen speed of 4 with a stretch of 0.5 adds 1 at either end.
      halfLength += Length(seen) * stretch / 2;
    }
    // The sideways vector is `top` turned by a quarter, so the quad stays rectangular at any
    // angle.
    AppendQuad(vertices, centre, (planeRight * top.y - planeUp * top.x) * halfSize,
               (planeRight * top.x + planeUp * top.y) * halfLength, color);
  }
  return vertices;
}

void ParticleSystem::Submit(DrawList& list) {
  if (!inScreen && !particles.empty()) list.AddQuads(Look(), BuildQuads(list.View()));
}

}  // namespace holdout
