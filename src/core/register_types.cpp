/*
 * Names the core types to a TypeRegistry in a single function, one group of related types per
 * line. The registry belongs to the caller and is only filled here. A type is passed as a template
 * argument, so a new one needs both its header among the includes above and its name in one of the
 * calls.
 */
#include "core/register_types.h"

#include "core/assets/async_operation.h"
#include "core/authoring/nestable_node.h"
#include "core/batching/tm_batch_object.h"
#include "core/batching/tm_batching_manager.h"
#include "core/batching/tm_batching_tools.h"
#include "core/behaviour/collider_link.h"
#include "core/behaviour/extended_box_collider.h"
#include "core/behaviour/renderer_link.h"
#include "core/debug/custom_gui.h"
#include "core/entities/entity_registry.h"
#include "core/motion/bounce.h"
#include "core/motion/bouncing_stuff.h"
#include "core/motion/shaker.h"
#include "core/motion/wave_animator.h"
#include "core/pools/pool_manager.h"
#include "core/pools/poolable_object_info.h"
#include "core/rendering/quads.h"
#include "core/rendering/silhouette_manager.h"
#include "core/rendering/silhouette_renderer.h"
#include "core/singletons/manager_base_object.h"
#include "core/textures/glyx_system.h"
#include "core/textures/tm_texture_collection.h"
#include "core/textures/tm_texture_render.h"
#include "core/timing/scheduler.h"
#include "core/tweens/camera_tweens.h"
#include "core/tweens/look_tweens.h"
#include "core/tweens/pose_tweens.h"
#include "core/tweens/tween_autoplay.h"
#include "core/tweens/tween_color.h"
#include "engine/content/fields.h"

namespace holdout {

void RegisterCoreTypes(TypeRegistry& types) {
  types.Add<BaseBehaviour, ColliderLink, RendererLink, ExtendedBoxCollider, ManagerBaseObject>();
  types.Add<EntityRegistry, Scheduler, CustomGUI, AsyncOperationBehaviour>();
  // ObjectPool has no include of its own here: its header arrives through pool_manager.h.
  // PoolManager adds ObjectPool components at run time, for templates that have no pool yet.
  types.Add<PoolManager, ObjectPool, PoolableObjectInfo>();
  types.Add<PositionBounce, LoopPositionBounce, ScaleBounce, OpacityBounce, CanvasOpacityBounce>();
  types.Add<BouncingStuff, Shaker, WaveAnimator, WaveAnimationConfig>();
  // BaseQuad is left out because its Build is pure virtual, so no object of that class can exist;
  // the two concrete quads stand for it. CullingController is left out too: it is a plain class
  // that SilhouetteManager makes and owns, not a component.
  types.Add<SilhouetteManager, SilhouetteRenderer, ColorQuad, GradientQuad>();
  types.Add<TextureHelper, GlyxSystem, tmSettings, tmManager, tmResourceCollectionLink>();
  types.Add<tmTextureCollection, tmTextureCollectionPlatform>();
  types.Add<tmTextureRender, tmBatchRender, tmParticleSystemRender>();
  types.Add<tmBatchingManager, tmBatchObject, tmStaticBatchedScenenode,
            tmDynamicGridParentAssigner>();
  types.Add<NestableNode, NestedPrefab>();
  types.Add<TweenRotation, TweenScale, TweenTransform>();
  types.Add<TweenRotation, TweenScale, TweenTransform, TweenAutoplay>();
  types.Add<TweenCameraHeight, TweenCameraSize, TweenFOV>();
  types.Add<TweenColor, TweenAmbientLight, TweenMaterialTransparency>();
  types.Add<TweenParticleSystemStartSize, TweenTextureOffset>();
}

}  // namespace holdout
