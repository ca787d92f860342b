// Windows 3.1 GDI as the program uses it: pixels, rectangles, stock objects
// and text in the dialog font.
#pragma once

#include "platform/win16/types.h"

constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;

// SetPixel and GetPixel outside the clip, or on a bad device context.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

COLORREF SetPixel(HDC dc, int x, int y, COLORREF colour);

// Not in Windows: SetPixel's work without a call, for a program that plots
// thousands of points a tick in a loop of its own, with the device context
// looked up and its clip taken once (platform/core/pixel_writer.h); a
// writer that sets nothing on a bad device context. Returned by value, so
// that the caller's loop keeps it in registers.
namespace platform {
class PixelWriter;
}
platform::PixelWriter GetPixelWriter(HDC dc);
COLORREF GetPixel(HDC dc, int x, int y);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
HGDIOBJ GetStockObject(int object);
BOOL DeleteObject(HGDIOBJ object);
HBRUSH CreateSolidBrush(COLORREF colour);
int SetBkMode(HDC dc, int mode);
COLORREF SetTextColor(HDC dc, COLORREF colour);
COLORREF SetBkColor(HDC dc, COLORREF colour);
BOOL TextOut(HDC dc, int x, int y, LPCSTR text, int length);
