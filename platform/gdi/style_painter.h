// The Windows 3.1 look: white dialogs, light grey push buttons with 3-D
// bevels and a black frame with rounded-off corners (heavier on the default
// button), dotted focus rectangles, check boxes with a cross, etched group
// boxes, black-framed edit and list boxes, scroll bars and grey text for
// disabled controls. Controls decide what to show; these functions only
// draw it, in client coordinates, through a painter's clip.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/geometry.h"

namespace platform {

class Font;
class Painter;

// The colours of the look, as surface pixels.
struct LookColours {
  static constexpr std::uint32_t WINDOW = 0xFFFFFF;     // dialog and field background
  static constexpr std::uint32_t FACE = 0xC0C0C0;       // button face, scroll bar trough
  static constexpr std::uint32_t HIGHLIGHT = 0xFFFFFF;  // lit bevel
  static constexpr std::uint32_t SHADOW = 0x808080;     // shaded bevel, etched lines
  static constexpr std::uint32_t FRAME = 0x000000;      // control frames
  static constexpr std::uint32_t TEXT = 0x000000;
  static constexpr std::uint32_t GRAY_TEXT = 0x808080;  // text of disabled controls
};

enum class TextAlign { Left, Center, Right };

struct PushButtonLook {
  bool isDefault = false;  // the heavier frame
  bool pressed = false;
  bool focused = false;  // dotted rectangle around the text
  bool enabled = true;
};

struct CheckBoxLook {
  bool checked = false;
  bool pressed = false;  // the box is shaded while the mouse or Space holds it
  bool focused = false;
  bool enabled = true;
};

struct VerticalScrollBarLook {
  Rect bar;  // the whole bar
  Rect upArrow;
  Rect downArrow;
  Rect thumb;  // empty: no thumb
  bool upPressed = false;
  bool downPressed = false;
  bool enabled = true;
};

class StylePainter {
 public:
  static constexpr int CHECK_BOX_SIZE = 13;

  static std::uint32_t textColour(bool enabled) { return enabled ? LookColours::TEXT : LookColours::GRAY_TEXT; }

  static void paintDialogBackground(Painter& painter, const Rect& rect);
  // Frame, bevels, face and the text centred on the face.
  static void paintPushButton(Painter& painter, Font& font, const Rect& rect, std::string_view text,
                              const PushButtonLook& look);
  // The box at the left, vertically centred, and the text after it.
  static void paintCheckBox(Painter& painter, Font& font, const Rect& rect, std::string_view text,
                            const CheckBoxLook& look);
  // An etched frame whose top line runs through the middle of the caption.
  static void paintGroupBox(Painter& painter, Font& font, const Rect& rect, std::string_view caption, bool enabled);
  // A black single border, white inside; returns the inside.
  static Rect paintEditFrame(Painter& painter, const Rect& rect);
  static Rect paintListBoxFrame(Painter& painter, const Rect& rect);
  static void paintVerticalScrollBar(Painter& painter, const VerticalScrollBarLook& look);
  // Every other pixel of the rectangle's outline.
  static void paintFocusRect(Painter& painter, const Rect& rect);
  // Text wrapped to the rectangle's width (\n honoured), from its top,
  // clipped to it; black, or grey when disabled. Returns the height used.
  static int paintText(Painter& painter, Font& font, const Rect& rect, std::string_view text, TextAlign align,
                       bool enabled);

 private:
  static void paintRoundedFrame(Painter& painter, const Rect& rect);
  static void paintRaisedBevel(Painter& painter, const Rect& rect, int width);
  static void paintArrowBox(Painter& painter, const Rect& rect, bool up, bool pressed, bool enabled);
};

}  // namespace platform
