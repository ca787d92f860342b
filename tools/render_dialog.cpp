// render_dialog: draws a dialog template through the headless backend and
// writes it to a PNG file inside a Windows 3.1 style frame with its caption
// bar, as the dialog would look on a desktop.
//
//   render_dialog [--template-file FILE] <template-id> <out.png>
//
// Without --template-file the template is one of the program's resources.
// A template file describes one dialog, registered under <template-id>, in
// lines of fields separated by blanks; the last field (caption, face, text)
// is the rest of the line, UTF-8, with \n for a line break; numbers may be
// decimal or 0x hexadecimal; blank lines and lines starting with # are
// skipped:
//
//   dialog <x> <y> <cx> <cy> <style> <caption>
//   font <points> <face>
//   item <class> <id> <x> <y> <cx> <cy> <style> <text>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "platform/backend/headless_backend.h"
#include "platform/core/cp932.h"
#include "platform/gdi/font.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/style_painter.h"
#include "platform/kernel/resources.h"
#include "platform/platform.h"
#include "platform/png/png_writer.h"
#include "platform/ttf/ttf_rasterizer.h"
#include "platform/win16.h"
#include "program/program.h"
#include "resources/resources.h"

namespace {

using platform::DialogItemTemplate;
using platform::DialogTemplate;
using platform::Rect;
using platform::Surface;

// Also the status for a template file that cannot be opened or has a line that cannot be read.
constexpr int EXIT_USAGE = 1;
constexpr int EXIT_NO_DIALOG = 2;
constexpr int EXIT_WRITE_FAILED = 3;

constexpr int SCREEN_WIDTH = 1024;
constexpr int SCREEN_HEIGHT = 768;
constexpr UINT CAPTURE_TIMER = 1;

// The frame of a Windows 3.1 dialog on a desktop.
constexpr std::uint32_t FRAME_LINE = 0x000000;
constexpr std::uint32_t ACTIVE_CAPTION = 0x000080;
constexpr std::uint32_t CAPTION_TEXT = 0xFFFFFF;
constexpr std::uint32_t SYSTEM_MENU_FACE = 0xC0C0C0;
constexpr std::uint32_t SYSTEM_MENU_BAR = 0xFFFFFF;
constexpr std::uint32_t SYSTEM_MENU_SHADOW = 0x000000;
constexpr int BORDER = 1;
constexpr int MODAL_FRAME = 4;  // the thick frame of DS_MODALFRAME, in the caption colour
constexpr int CAPTION_PADDING = 2;

// --- the template file ---------------------------------------------------

std::string Unescaped(std::string text) {
  // The search resumes after the inserted line break, so each pair is replaced once. The four
  // characters a\nb become three. A backslash before any other character stays as it is.
  for (std::size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, 1, '\n');
  }
  return text;
}

// Skips the blanks before the text but keeps those at its end. When nothing is left on the line
// the result is empty, so a missing caption, face or text is not an error.
std::string RestOfLine(std::istringstream& fields) {
  std::string rest;
  std::getline(fields >> std::ws, rest);
  return Unescaped(rest);
}

// Base 0 lets strtol choose by prefix: 0x10 is 16 and 16 is 16, but a leading 0 means octal, so
// 010 is 8. The whole word has to be a number; "12px" stops at the p and gives nothing.
std::optional<long> Number(std::istringstream& fields) {
  std::string word;
  if (!(fields >> word)) return std::nullopt;
  char* end = nullptr;
  const long value = std::strtol(word.c_str(), &end, 0);
  if (*end != '\0') return std::nullopt;
  return value;
}

// Fills the targets in field order and stops at the first bad field. Targets before it are already
// changed by then, which does no harm because the caller gives up the whole template.
bool ReadNumbers(std::istringstream& fields, std::initializer_list<int*> targets) {
  for (int* target : targets) {
    const std::optional<long> value = Number(fields);
    if (!value) return false;
    *target = static_cast<int>(*value);
  }
  return true;
}

// Separate from ReadNumbers because a style can have its top bit set, as WS_POPUP (0x80000000)
// does, and that is beyond an int.
bool ReadStyle(std::istringstream& fields, DWORD* style) {
  const std::optional<long> value = Number(fields);
  if (value) *style = static_cast<DWORD>(*value);
  return value.has_value();
}

// Returns false only for a line that cannot be understood; blank lines and comments count as read.
// A second dialog or font line overwrites the first, while items are appended in file order.
bool ReadLine(const std::string& line, DialogTemplate& dialog) {
  std::istringstream fields(line);
  std::string kind;
  if (!(fields >> kind) || kind[0] == '#') return true;
  if (kind == "dialog") {
    // The || runs left to right, which matters because both readers take their words from the same
    // stream: four numbers, then the style.
    if (!ReadNumbers(fields, {&dialog.x, &dialog.y, &dialog.cx, &dialog.cy}) || !ReadStyle(fields, &dialog.style)) {
      return false;
    }
    dialog.caption = RestOfLine(fields);
    return true;
  }
  if (kind == "font") {
    if (!ReadNumbers(fields, {&dialog.fontPoints})) return false;
    dialog.fontFace = RestOfLine(fields);
    return true;
  }
  if (kind == "item") {
    // Filled completely before it is appended, so a bad line adds no partial item.
    DialogItemTemplate item;
    if (!(fields >> item.className) || !ReadNumbers(fields, {&item.id, &item.x, &item.y, &item.cx, &item.cy}) ||
        !ReadStyle(fields, &item.style)) {
      return false;
    }
    item.text = RestOfLine(fields);
    dialog.items.push_back(item);
    return true;
  }
  return false;
}

std::optional<DialogTemplate> ReadTemplateFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    std::fprintf(stderr, "render_dialog: cannot read %s\n", path.c_str());
    return std::nullopt;
  }
  DialogTemplate dialog;
  std::string line;
  // Skipped lines are counted as well, so the number in the message is the line's place in the
  // file.
  for (int number = 1; std::getline(file, line); ++number) {
    if (!ReadLine(line, dialog)) {
      std::fprintf(stderr, "render_dialog: %s:%d: cannot read this line\n", path.c_str(), number);
      return std::nullopt;
    }
  }
  return dialog;
}

// --- rendering -----------------------------------------------------------

Surface captured;
// RenderProc keeps its state here between messages. The flag makes only the first WM_PAINT start
// the timer; starting it at each repaint would put the picture off again.
bool captureArmed = false;

// Has to run while the dialog window still exists. The surface behind the device context may be
// larger than the dialog, so each client pixel is read at the context's origin plus its own
// position.
void Capture(HWND dialog) {
  RECT client;
  GetClientRect(dialog, &client);
  HDC dc = GetDC(dialog);
  const platform::DeviceContext* context = platform::FindDeviceContext(dc);
  captured.resize(client.right, client.bottom);
  for (int y = 0; context != nullptr && y < client.bottom; ++y) {
    for (int x = 0; x < client.right; ++x) {
      captured.setPixel(x, y, context->surface->pixel(context->originX + x, context->originY + y));
    }
  }
  ReleaseDC(dialog, dc);
}

// Answers TRUE to WM_INITDIALOG and nothing else; once painted, the first
// timer tick (which comes after every pending paint) takes the picture.
BOOL RenderProc(HWND dialog, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      captureArmed = false;
      return TRUE;
    case WM_PAINT:
      // FALSE is returned afterwards, so the dialog's default handling still does the painting
      // itself; this only arranges for the picture to follow.
      if (!captureArmed) SetTimer(dialog, CAPTURE_TIMER, 1, nullptr);
      captureArmed = true;
      return FALSE;
    case WM_TIMER:
      // The timer is stopped first so no second tick arrives, then the pixels are copied, and only
      // then is the dialog ended, which makes DialogBox in main return.
      KillTimer(dialog, CAPTURE_TIMER);
      Capture(dialog);
      EndDialog(dialog, IDOK);
      return FALSE;
    default:
      return FALSE;
  }
}

struct FrameMetrics {
  int edge = BORDER;  // from the picture's edge to the caption and client
  int caption = 0;    // height of the caption bar, 0 without one
};

// With DS_MODALFRAME the edge is 1 + 4 + 1 = 6 pixels: outer line, thick frame, inner line.
// Without it the edge is the single line.
FrameMetrics MetricsOf(const DialogTemplate& dialog, platform::Font& font) {
  FrameMetrics metrics;
  if (dialog.style & DS_MODALFRAME) metrics.edge += MODAL_FRAME + BORDER;
  // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared; a plain bit
  // test would give a bar to a dialog that has only a border. A font 12 pixels high makes a bar of
  // 16.
  if ((dialog.style & WS_CAPTION) == WS_CAPTION) metrics.caption = font.height() + 2 * CAPTION_PADDING;
  return metrics;
}

// In a box 18 pixels square the bar is 12 wide, starts 3 from the left and 8 from the top. The
// shadow lies one pixel right and down and is painted first, so the bar covers all but its edge.
// The dividing line stands in the column just right of the box.
void PaintSystemMenuBox(platform::Painter& painter, const Rect& box) {
  painter.fillRect(box, SYSTEM_MENU_FACE);
  const int barWidth = box.width() * 2 / 3;
  const int barLeft = box.left + (box.width() - barWidth) / 2;
  const int barTop = box.top + box.height() / 2 - 1;
  painter.fillRect({barLeft + 1, barTop + 1, barLeft + barWidth + 1, barTop + 4}, SYSTEM_MENU_SHADOW);
  painter.fillRect({barLeft, barTop, barLeft + barWidth, barTop + 3}, SYSTEM_MENU_BAR);
  painter.vline(box.right, box.top, box.bottom, FRAME_LINE);
}

void PaintCaption(platform::Painter& painter, platform::Font& font, const Rect& bar, const std::string& title,
                  bool systemMenu) {
  painter.fillRect(bar, ACTIVE_CAPTION);
  Rect titleArea = bar;
  if (systemMenu) {
    PaintSystemMenuBox(painter, {bar.left, bar.top, bar.left + bar.height(), bar.bottom});
    // The box is as wide as the bar is high, and one more column holds its dividing line. The
    // title is centred in what remains.
    titleArea.left += bar.height() + 1;
  }
  const int left = titleArea.left + (titleArea.width() - font.measure(title)) / 2;
  font.draw(painter, left, bar.top + CAPTION_PADDING, title, CAPTION_TEXT);
  // Drawn in the row below the bar, which Framed reserves by adding 1 to the caption height.
  painter.hline(bar.left, bar.right, bar.bottom, FRAME_LINE);
}

// Builds the picture around captured, so it can only follow a finished DialogBox. A 200x100 client
// with a modal frame and a 16-pixel caption gives 200 + 12 = 212 by 100 + 17 + 12 = 129.
Surface Framed(const DialogTemplate& dialog, const std::string& titleCp932) {
  platform::Font& font = platform::DialogFont(dialog.fontPoints);
  const FrameMetrics metrics = MetricsOf(dialog, font);
  const int captionBlock = metrics.caption > 0 ? metrics.caption + 1 : 0;
  // The picture starts filled with the caption colour, so the thick frame needs no painting of its
  // own between its two lines.
  Surface picture(captured.width() + 2 * metrics.edge, captured.height() + captionBlock + 2 * metrics.edge,
                  ACTIVE_CAPTION);
  platform::DeviceContext context;
  context.surface = &picture;
  context.clip = picture.bounds();
  platform::Painter painter(context);
  painter.drawRect(picture.bounds(), FRAME_LINE);
  // The line just outside the content. With an edge of 6 it runs at pixel 5; with an edge of 1 it
  // falls on the outer line and changes nothing.
  const Rect inner{metrics.edge - BORDER, metrics.edge - BORDER, picture.width() - metrics.edge + BORDER,
                   picture.height() - metrics.edge + BORDER};
  painter.drawRect(inner, FRAME_LINE);
  if (metrics.caption > 0) {
    const Rect bar{metrics.edge, metrics.edge, picture.width() - metrics.edge, metrics.edge + metrics.caption};
    PaintCaption(painter, font, bar, titleCp932, (dialog.style & WS_SYSMENU) != 0);
  }
  for (int y = 0; y < captured.height(); ++y) {
    for (int x = 0; x < captured.width(); ++x) {
      picture.setPixel(metrics.edge + x, metrics.edge + captionBlock + y, captured.pixel(x, y));
    }
  }
  return picture;
}

int Usage() {
  std::fprintf(stderr, "usage: render_dialog [--template-file FILE] <template-id> <out.png>\n");
  return EXIT_USAGE;
}

}  // namespace

int main(int argc, char** argv) {
  std::string templateFile;
  int first = 1;
  // The option is recognised only as the first argument; first then points at the template id, and
  // exactly two arguments must remain.
  if (argc > 1 && std::string(argv[1]) == "--template-file") {
    if (argc < 3) return Usage();
    templateFile = argv[2];
    first = 3;
  }
  if (argc - first != 2) return Usage();
  char* end = nullptr;
  const unsigned long id = std::strtoul(argv[first], &end, 10);
  // Resource ids are 16-bit and 0 is not accepted, so 1 to 65535 pass. This also refuses an empty
  // argument, which strtoul reads as 0.
  if (*end != '\0' || id == 0 || id > 0xFFFF) return Usage();
  const std::string outPath = argv[first + 1];

  std::string fontError;
  platform::InstallGlyphRasterizer(platform::CreateTtfRasterizer());
  // A font that fails to load is reported, but the rendering goes on.
  if (!platform::LoadDialogFont(&fontError)) std::fprintf(stderr, "render_dialog: %s\n", fontError.c_str());
  platform::StartPlatform({"render_dialog", std::make_unique<platform::HeadlessBackend>(SCREEN_WIDTH, SCREEN_HEIGHT)});
  RegisterProgramResources();
  if (!templateFile.empty()) {
    std::optional<DialogTemplate> dialog = ReadTemplateFile(templateFile);
    if (!dialog) return EXIT_USAGE;
    // Added under the given id, so the lookup and DialogBox below treat a template from a file
    // like one of the program's own.
    platform::ProgramResources().addDialog(static_cast<WORD>(id), *dialog);
  }
  // Looked up first to tell an unknown id from a dialog that cannot be created. The template also
  // supplies the style and caption for the frame, which the captured client area does not contain.
  const DialogTemplate* dialog = platform::ProgramResources().dialog(static_cast<WORD>(id));
  if (dialog == nullptr) {
    std::fprintf(stderr, "render_dialog: no dialog template %lu\n", id);
    return EXIT_NO_DIALOG;
  }
  if (DialogBox(programInstance, MAKEINTRESOURCE(static_cast<WORD>(id)), 0, RenderProc) == -1) {
    std::fprintf(stderr, "render_dialog: dialog %lu cannot be created\n", id);
    return EXIT_NO_DIALOG;
  }
  // Framed uses the dialog font, so it runs before the platform is stopped. The picture is a
  // surface of its own and is written afterwards.
  const Surface picture = Framed(*dialog, platform::Utf8ToCp932(dialog->caption));
  platform::StopPlatform();

  std::string writeError;
  if (!platform::WritePng(picture, outPath, &writeError)) {
    std::fprintf(stderr, "render_dialog: %s\n", writeError.c_str());
    return EXIT_WRITE_FAILED;
  }
  return 0;
}
