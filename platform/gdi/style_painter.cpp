/*
 * Draws the parts of dialog controls from plain fills, lines and pixels of a Painter, with text
 * placed by Font measurements. The functions keep no state: the caller passes the rectangle and
 * the look, and later steps paint over earlier ones, so the order of calls within a function
 * decides what shows. Faces are found by insetting the control's rectangle one border at a time.
 * Text goes through a copy of the painter with a narrower clip, which leaves the caller's clip as
 * it was.
 */
#include "platform/gdi/style_painter.h"

#include <string>
#include <vector>

#include "platform/gdi/font.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/text_layout.h"

namespace platform {

namespace {

constexpr int BUTTON_BEVEL = 2;    // width of a push button's lit and shaded edges
constexpr int SMALL_BEVEL = 1;     // scroll bar arrows and thumb
constexpr int CHECK_TEXT_GAP = 4;  // between a check box and its text
constexpr int FOCUS_MARGIN_X = 2;  // focus rectangle around a text
constexpr int FOCUS_MARGIN_Y = 1;
constexpr int ARROW_ROWS = 4;  // a scroll arrow: 1, 3, 5, 7 pixels wide

Rect Inset(const Rect& r, int by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }
Rect Inflate(const Rect& r, int dx, int dy) { return {r.left - dx, r.top - dy, r.right + dx, r.bottom + dy}; }

// The rectangle that a single line of text takes when centred in rect.
Rect CentredText(Font& font, const Rect& rect, std::string_view text) {
  const int width = font.measure(text);
  // Text wider than rect gives a negative offset and sticks out on both sides: width 120 in a
  // rectangle of 100 starts at left - 10. Callers therefore clip when they draw it.
  const int left = rect.left + (rect.width() - width) / 2;
  const int top = rect.top + (rect.height() - font.height()) / 2;
  return {left, top, left + width, top + font.height()};
}

void DrawLine(Painter& painter, Font& font, const Rect& clip, const Rect& text, std::string_view line,
              std::uint32_t rgb) {
  // intersectClip can only narrow a clip, and Painter has no call to widen it again, so the
  // narrowing is done on a copy that ends with this function.
  Painter clipped = painter;
  clipped.intersectClip(clip);
  font.draw(clipped, text.left, text.top, line, rgb);
}

void PaintFocusAround(Painter& painter, const Rect& text, const Rect& within) {
  // Cutting the rectangle itself, rather than relying on the clip, keeps all four dotted sides
  // visible: for a long text they move in to the edge of within.
  StylePainter::paintFocusRect(painter, Inflate(text, FOCUS_MARGIN_X, FOCUS_MARGIN_Y).intersected(within));
}

}  // namespace

void StylePainter::paintDialogBackground(Painter& painter, const Rect& rect) {
  painter.fillRect(rect, LookColours::WINDOW);
}

void StylePainter::paintRoundedFrame(Painter& painter, const Rect& rect) {
  // The lines stop one pixel short at both ends, so the black never reaches the four corner
  // pixels, which are set separately below.
  painter.hline(rect.left + 1, rect.right - 1, rect.top, LookColours::FRAME);
  painter.hline(rect.left + 1, rect.right - 1, rect.bottom - 1, LookColours::FRAME);
  painter.vline(rect.left, rect.top + 1, rect.bottom - 1, LookColours::FRAME);
  painter.vline(rect.right - 1, rect.top + 1, rect.bottom - 1, LookColours::FRAME);
  // The cut-off corners show the dialog behind the button.
  painter.setPixel(rect.left, rect.top, LookColours::WINDOW);
  painter.setPixel(rect.right - 1, rect.top, LookColours::WINDOW);
  painter.setPixel(rect.left, rect.bottom - 1, LookColours::WINDOW);
  painter.setPixel(rect.right - 1, rect.bottom - 1, LookColours::WINDOW);
}

// Lit edges along the top and left, shaded edges along the bottom and right.
void StylePainter::paintRaisedBevel(Painter& painter, const Rect& rect, int width) {
  // Each pass draws one ring further in and shortens the lines so that lit and shaded edges meet
  // on a diagonal. For a 10 x 10 rectangle at 0,0 and width 2, the top right corner has (9,0) and
  // (8,1) lit, but (9,1) and (8,2) shaded. The shaded lines start at i + 1 so that they do not
  // cover the ends of the lit ones.
  for (int i = 0; i < width; ++i) {
    painter.hline(rect.left, rect.right - i, rect.top + i, LookColours::HIGHLIGHT);
    painter.vline(rect.left + i, rect.top, rect.bottom - i, LookColours::HIGHLIGHT);
    painter.hline(rect.left + i + 1, rect.right, rect.bottom - 1 - i, LookColours::SHADOW);
    painter.vline(rect.right - 1 - i, rect.top + i + 1, rect.bottom, LookColours::SHADOW);
  }
}

void StylePainter::paintPushButton(Painter& painter, Font& font, const Rect& rect, std::string_view text,
                                   const PushButtonLook& look) {
  if (rect.empty()) return;
  paintRoundedFrame(painter, rect);
  Rect face = Inset(rect, 1);
  // The default button gets a second black line inside the first and loses one pixel of face on
  // each side. A 75 x 25 button at 0,0 has the face 1,1 to 74,24, or 2,2 to 73,23 when it is the
  // default.
  if (look.isDefault) {
    painter.drawRect(face, LookColours::FRAME);
    face = Inset(face, 1);
  }
  painter.fillRect(face, LookColours::FACE);
  Rect content = face;
  if (look.pressed) {
    painter.hline(face.left, face.right, face.top, LookColours::SHADOW);
    painter.vline(face.left, face.top, face.bottom, LookColours::SHADOW);
    // Only the text moves down and right with the press; the face and the text's clip, taken from
    // face below, stay in place.
    content = content.translated(1, 1);
  } else {
    paintRaisedBevel(painter, face, BUTTON_BEVEL);
  }
  const Rect inside = Inset(face, BUTTON_BEVEL);
  const Rect textRect = CentredText(font, content, text);
  DrawLine(painter, font, inside, textRect, text, textColour(look.enabled));
  if (look.focused) PaintFocusAround(painter, textRect, inside);
}

void StylePainter::paintCheckBox(Painter& painter, Font& font, const Rect& rect, std::string_view text,
                                 const CheckBoxLook& look) {
  paintDialogBackground(painter, rect);
  const int boxTop = rect.top + (rect.height() - CHECK_BOX_SIZE) / 2;
  const Rect box{rect.left, boxTop, rect.left + CHECK_BOX_SIZE, boxTop + CHECK_BOX_SIZE};
  painter.drawRect(box, LookColours::FRAME);
  painter.fillRect(Inset(box, 1), look.pressed ? LookColours::FACE : LookColours::WINDOW);
  if (look.checked) {
    // A cross from corner to corner of the inside.
    const int inside = CHECK_BOX_SIZE - 2;
    // The inside is 11 pixels wide, so i runs from 0 to 10. One stroke goes down from box.top + 1,
    // the other up from box.bottom - 2, the last inside row; at i = 5 both hit the centre pixel,
    // box.top + 6.
    for (int i = 0; i < inside; ++i) {
      painter.setPixel(box.left + 1 + i, box.top + 1 + i, LookColours::FRAME);
      painter.setPixel(box.left + 1 + i, box.bottom - 2 - i, LookColours::FRAME);
    }
  }
  const int textLeft = box.right + CHECK_TEXT_GAP;
  const int textTop = rect.top + (rect.height() - font.height()) / 2;
  const Rect textRect{textLeft, textTop, textLeft + font.measure(text), textTop + font.height()};
  DrawLine(painter, font, rect, textRect, text, textColour(look.enabled));
  // The text carries the focus mark, so a check box without text shows none, even when focused is
  // set.
  if (look.focused && !text.empty()) PaintFocusAround(painter, textRect, rect);
}

void StylePainter::paintGroupBox(Painter& painter, Font& font, const Rect& rect, std::string_view caption,
                                 bool enabled) {
  // The inside is left alone: the controls that the box frames lie there.
  const int lineY = rect.top + font.height() / 2;
  const Rect frame{rect.left, lineY, rect.right, rect.bottom};
  // Two outlines one pixel apart make the etched line. The grey one must come second: the outlines
  // cross near the top right and bottom left corners, and there the later colour stays.
  painter.drawRect({frame.left + 1, frame.top + 1, frame.right, frame.bottom}, LookColours::HIGHLIGHT);
  painter.drawRect({frame.left, frame.top, frame.right - 1, frame.bottom - 1}, LookColours::SHADOW);
  if (caption.empty()) return;
  const int textLeft = rect.left + font.averageWidth();
  const Rect textRect{textLeft, rect.top, textLeft + font.measure(caption), rect.top + font.height()};
  Painter clipped = painter;
  clipped.intersectClip(rect);
  // Clears the stretch of frame line behind the caption. With a font 16 high the line lies 8 rows
  // below rect.top, in the middle of this fill, so the fill must follow the frame and precede the
  // text.
  clipped.fillRect(textRect, LookColours::WINDOW);
  font.draw(clipped, textRect.left, textRect.top, caption, textColour(enabled));
}

Rect StylePainter::paintEditFrame(Painter& painter, const Rect& rect) {
  painter.drawRect(rect, LookColours::FRAME);
  const Rect inside = Inset(rect, 1);
  painter.fillRect(inside, LookColours::WINDOW);
  return inside;
}

Rect StylePainter::paintListBoxFrame(Painter& painter, const Rect& rect) { return paintEditFrame(painter, rect); }

void StylePainter::paintArrowBox(Painter& painter, const Rect& rect, bool up, bool pressed, bool enabled) {
  if (rect.empty()) return;
  painter.drawRect(rect, LookColours::FRAME);
  const Rect face = Inset(rect, 1);
  painter.fillRect(face, LookColours::FACE);
  int shift = 0;
  if (pressed) {
    painter.hline(face.left, face.right, face.top, LookColours::SHADOW);
    painter.vline(face.left, face.top, face.bottom, LookColours::SHADOW);
    shift = 1;
  } else {
    paintRaisedBevel(painter, face, SMALL_BEVEL);
  }
  // Shift moves the arrow one pixel right and down while pressed. In a 14 x 14 face at 1,1 the
  // unpressed arrow is centred on x = 8 and its four rows start at y = 6.
  const int centreX = face.left + face.width() / 2 + shift;
  const int top = face.top + (face.height() - ARROW_ROWS) / 2 + shift;
  const std::uint32_t ink = enabled ? LookColours::TEXT : LookColours::SHADOW;
  for (int row = 0; row < ARROW_ROWS; ++row) {
    // An up arrow widens downwards, with half running 0, 1, 2, 3; a down arrow runs 3, 2, 1, 0.
    // The row covers 2 * half + 1 pixels, since hline leaves out its right end.
    const int half = up ? row : ARROW_ROWS - 1 - row;
    painter.hline(centreX - half, centreX + half + 1, top + row, ink);
  }
}

void StylePainter::paintVerticalScrollBar(Painter& painter, const VerticalScrollBarLook& look) {
  painter.fillRect(look.bar, LookColours::FACE);
  painter.drawRect(look.bar, LookColours::FRAME);
  paintArrowBox(painter, look.upArrow, true, look.upPressed, look.enabled);
  paintArrowBox(painter, look.downArrow, false, look.downPressed, look.enabled);
  // A disabled bar keeps its trough and grey arrows but shows no thumb, even if the look supplies
  // one.
  if (look.thumb.empty() || !look.enabled) return;
  painter.drawRect(look.thumb, LookColours::FRAME);
  const Rect face = Inset(look.thumb, 1);
  painter.fillRect(face, LookColours::FACE);
  paintRaisedBevel(painter, face, SMALL_BEVEL);
}

void StylePainter::paintFocusRect(Painter& painter, const Rect& rect) {
  if (rect.empty()) return;
  // The dots are set in plain black, not inverted as GDI's DrawFocusRect does, so painting them a
  // second time does not remove them; the area has to be painted over.
  for (int x = rect.left; x < rect.right; x += 2) {
    painter.setPixel(x, rect.top, LookColours::FRAME);
    painter.setPixel(x, rect.bottom - 1, LookColours::FRAME);
  }
  for (int y = rect.top; y < rect.bottom; y += 2) {
    painter.setPixel(rect.left, y, LookColours::FRAME);
    painter.setPixel(rect.right - 1, y, LookColours::FRAME);
  }
}

int StylePainter::paintText(Painter& painter, Font& font, const Rect& rect, std::string_view text, TextAlign align,
                            bool enabled) {
  // WrapText gives at least one line, even for empty text, so the height returned is at least one
  // line.
  const std::vector<std::string> lines = WrapText(font, text, rect.width());
  int top = rect.top;
  for (const std::string& line : lines) {
    const int width = font.measure(line);
    int left = rect.left;
    if (align == TextAlign::Center) left += (rect.width() - width) / 2;
    if (align == TextAlign::Right) left = rect.right - width;
    // Lines below the rectangle are clipped away but still counted in the result, so a caller can
    // see that the text needs more height than rect has.
    DrawLine(painter, font, rect, {left, top, left + width, top + font.height()}, line, textColour(enabled));
    top += font.height();
  }
  return top - rect.top;
}

}  // namespace platform
