/*
 * Draws three debug buttons down the right edge while the room is enabled, each switching a group
 * of HUD elements. `DrawDebugGUI` runs on the debug GUI event and calls `DrawSwitch` once per row;
 * the flags are kept in the room, so a choice outlasts the frame.
 */
#include "match/room/local_room.h"

#include <initializer_list>

#include "characters/widgets/match_hud.h"
#include "core/debug/custom_gui.h"
#include "engine/system/screen.h"
#include "engine/ui/debug/debug_gui.h"

namespace holdout {

namespace {

constexpr Vec2 kButtonSize{260, 60};
/// Below the minimap and its zoom buttons, in units of the interface.
constexpr float kFirstButtonTop = 420;

void DrawSwitch(int row, std::string_view text, bool& isHidden,
                std::initializer_list<HUDElementType> elements) {
  const float top = kFirstButtonTop * CustomGUI::InterfaceScale();
  // Rows stack downwards: at an interface scale of 1, row 2 starts at 420 + 60 * 2 = 540. The
  // scale moves the first row but not the button size.
  const Rect button{Screen::Size().x - kButtonSize.x, top + kButtonSize.y * static_cast<float>(row),
                    kButtonSize.x, kButtonSize.y};
  if (!DebugGui::Button(button, text)) return;
  isHidden = !isHidden;
  for (const HUDElementType element : elements) {
    if (isHidden) {
      HideHud(element);
    } else {
      ShowHud(element);
    }
  }
}

}  // namespace

void LocalRoom::OnEnable() { CustomGUI::OnDebugGUI().Subscribe(this, &LocalRoom::DrawDebugGUI); }

void LocalRoom::OnDisable() { CustomGUI::OnDebugGUI().Unsubscribe(this, &LocalRoom::DrawDebugGUI); }

void LocalRoom::DrawDebugGUI() {
  using enum HUDElementType;
  DrawSwitch(0, "HIDE ALL UI", isUIHided,
             {FragInfo, Statistic, SocialButtons, SwitchStick, MiniMap});
  DrawSwitch(1, "HIDE WEAPON UI", isWeaponUIHided, {HUDElementType::Backpack});
  DrawSwitch(2, "HIDE STICKS", isSticksHided, {HUDElementType::Input});
}

}  // namespace holdout
