/*
 * Enters the sprite layer's types into the registry it is given, data assets through AddAsset and
 * the rest through Add. It creates no objects. Types are looked up by name in such a registry, and
 * a lookup finds nothing for a type that was not entered, so a new type of this layer needs its
 * place in a list here.
 */
#include "gui/sprites/register_types.h"

#include "engine/content/fields.h"
#include "gui/controls/button_looks.h"
#include "gui/controls/gui_control.h"
#include "gui/controls/gui_dynamic_counter.h"
#include "gui/layout/cell_adapters.h"
#include "gui/layout/gui_layouter.h"
#include "gui/layout/size_setters.h"
#include "gui/layout/widget_adapters.h"
#include "gui/localisation/localisation_manager.h"
#include "gui/sprites/drawable_mesh.h"
#include "gui/sprites/glyx_font_data.h"
#include "gui/sprites/glyx_progress_bar.h"
#include "gui/sprites/glyx_text_mesh_clickable.h"
#include "gui/sprites/glyx_ui_manager.h"
#include "gui/sprites/glyx_ui_scroll_view.h"
#include "gui/sprites/sprite_render_initializer.h"

namespace holdout {

void RegisterSpriteLayerTypes(TypeRegistry& types) {
  types.AddAsset<GlyxFontData>();
  types.AddAsset<GlyxSpriteCollectionData>();
  // Add takes a list of types, so the split into several calls is for the reader: drawn sprites,
  // meshes, text, interface, then layout, controls and tweens.
  types.Add<GlyxSprite, GlyxSlicedSprite, GlyxTiledSprite, GlyxProgressBar, GlyxUIMask>();
  types.Add<GlyxSliceBordersCollector, SpriteRenderInitializer>();
  types.Add<CircleColoredMesh, TorMesh, TrapezoidMesh>();
  types.Add<LocalisationManager, GlyxTextMesh, GlyxTextMeshClickable>();
  types.Add<GlyxUIManager, GlyxUIItem, GlyxUIScrollView, GlyxCameraAnchor>();

  types.Add<GUIOrientationManager, GUILayouter, GUILayoutCell, GUILayoutUpdater>();
  types.Add<GUIMesh, GUICellColliderSetter, ColliderResizer, SimpleScrollBar>();
  types.Add<SizeHelperSettings, PositionSetter, ScaleSetter, SpriteSetter, ColliderSetter,
            MaskSetter>();
  types.Add<FlexibleGridLayout, LayoutElementExtended>();

  types.Add<GUIControl, GUIBounceControl, GUIButtonStateSwitcher, UIButtonScaler,
            GUIDynamicCounter>();
  types.Add<TweenPosition, TweenGlyxSpriteScale, TweenGUICellSize>();
}

}  // namespace holdout
