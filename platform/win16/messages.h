// Message numbers, notification codes, styles and other constants of the
// Windows 3.1 interface, with their public values.
#pragma once

#include "platform/win16/types.h"

// Window messages.
constexpr UINT WM_NULL = 0x0000;
// lParam points at a CREATESTRUCT holding the arguments given to CreateWindowEx.
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_MOUSEACTIVATE = 0x0021;
// In Windows, a non-zero low word of lParam makes wParam the handle of the control to focus;
// otherwise wParam is a direction, zero for the next control and non-zero for the previous one.
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_NCACTIVATE = 0x0086;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
// Windows sends the SYS variants instead of the plain key messages while Alt is held, and also for
// F10, so code that watches for any key has to handle both sets.
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_VSCROLL = 0x0115;
// Windows 3.1 has this one colour message for all kinds of control; the separate message per
// control kind belongs to Win32.
constexpr UINT WM_CTLCOLOR = 0x0019;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
// The control messages below are offsets from here and overlap between window classes: 0x0401 is
// BM_SETCHECK to a button, STM_GETICON to a static, EM_SETSEL to an edit, LB_ADDSTRING to a list
// box and DM_SETDEFID to a dialog. The receiver's class decides the meaning.
constexpr UINT WM_USER = 0x0400;

// Registered window messages are numbered from here.
constexpr UINT REGISTERED_MESSAGE_FIRST = 0xC000;

// Window styles.
constexpr DWORD WS_OVERLAPPED = 0x00000000L;
// This is the top bit, so a popup's style read through GetWindowLong, which returns a signed LONG,
// comes back negative. Testing single bits still works.
constexpr DWORD WS_POPUP = 0x80000000L;
constexpr DWORD WS_CHILD = 0x40000000L;
constexpr DWORD WS_VISIBLE = 0x10000000L;
constexpr DWORD WS_DISABLED = 0x08000000L;
constexpr DWORD WS_BORDER = 0x00800000L;
constexpr DWORD WS_DLGFRAME = 0x00400000L;
// Equals WS_BORDER | WS_DLGFRAME (0x00800000 | 0x00400000). A test for a caption must compare both
// bits, since a plain non-zero test also accepts a window with only a border.
constexpr DWORD WS_CAPTION = 0x00C00000L;
constexpr DWORD WS_VSCROLL = 0x00200000L;
constexpr DWORD WS_HSCROLL = 0x00100000L;
constexpr DWORD WS_SYSMENU = 0x00080000L;
constexpr DWORD WS_GROUP = 0x00020000L;
constexpr DWORD WS_TABSTOP = 0x00010000L;
// Extended styles travel in CreateWindowEx's separate exStyle argument. Mixed into the ordinary
// style, this value would read as BS_DEFPUSHBUTTON on a button or SS_CENTER on a static.
constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001L;
constexpr DWORD WS_EX_TOPMOST = 0x00000008L;

// Dialog styles.
constexpr DWORD DS_SETFONT = 0x00000040L;
// The low word of a style belongs to the window class: the same 0x80 means ES_AUTOHSCROLL on an
// edit control.
constexpr DWORD DS_MODALFRAME = 0x00000080L;

// Class styles.
constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
// Without this class style, Windows delivers the second press of a double click as another plain
// button-down message.
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_SAVEBITS = 0x0800;

// Button styles, messages and notifications.
constexpr DWORD BS_PUSHBUTTON = 0x00000000L;
constexpr DWORD BS_DEFPUSHBUTTON = 0x00000001L;
constexpr DWORD BS_CHECKBOX = 0x00000002L;
constexpr DWORD BS_AUTOCHECKBOX = 0x00000003L;
constexpr DWORD BS_GROUPBOX = 0x00000007L;
// Button kinds are numbers, not flags: BS_AUTOCHECKBOX (3) contains the bits of both
// BS_DEFPUSHBUTTON (1) and BS_CHECKBOX (2). Mask the style with this and compare for equality.
constexpr DWORD BS_TYPEMASK = 0x0000000FL;
constexpr UINT BM_GETCHECK = WM_USER + 0;
constexpr UINT BM_SETCHECK = WM_USER + 1;
constexpr UINT BM_GETSTATE = WM_USER + 2;
constexpr UINT BM_SETSTATE = WM_USER + 3;
constexpr UINT BM_SETSTYLE = WM_USER + 4;
// WPARAM is 16 bits wide, so WM_COMMAND carries the control id there; as in Windows 3.1, the
// notification code is the high word of lParam and the control's handle the low word.
constexpr WORD BN_CLICKED = 0;

// Static styles and messages.
constexpr DWORD SS_LEFT = 0x00000000L;
constexpr DWORD SS_CENTER = 0x00000001L;
constexpr DWORD SS_RIGHT = 0x00000002L;
constexpr DWORD SS_ICON = 0x00000003L;
constexpr DWORD SS_BLACKFRAME = 0x00000007L;
// Wider than BS_TYPEMASK by one bit, but used the same way: SS_ICON (3) has the bits of SS_CENTER
// and SS_RIGHT, so compare the masked value.
constexpr DWORD SS_TYPEMASK = 0x0000001FL;
constexpr UINT STM_SETICON = WM_USER + 0;
constexpr UINT STM_GETICON = WM_USER + 1;

// Edit styles, messages and notifications.
constexpr DWORD ES_LEFT = 0x00000000L;
constexpr DWORD ES_AUTOHSCROLL = 0x00000080L;
constexpr DWORD ES_PASSWORD = 0x00000020L;
constexpr UINT EM_GETSEL = WM_USER + 0;
constexpr UINT EM_SETSEL = WM_USER + 1;
constexpr UINT EM_LIMITTEXT = WM_USER + 21;
constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
// Windows sends EN_UPDATE before the changed text is drawn and EN_CHANGE after it.
constexpr WORD EN_UPDATE = 0x0400;
constexpr WORD EN_MAXTEXT = 0x0501;

// List box styles, messages and notifications.
constexpr DWORD LBS_NOTIFY = 0x0001L;
// Sorting applies to LB_ADDSTRING; LB_INSERTSTRING puts the string at the index it is given, even
// in a sorted list.
constexpr DWORD LBS_SORT = 0x0002L;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100L;
constexpr UINT LB_ADDSTRING = WM_USER + 1;
constexpr UINT LB_INSERTSTRING = WM_USER + 2;
constexpr UINT LB_DELETESTRING = WM_USER + 3;
constexpr UINT LB_RESETCONTENT = WM_USER + 5;
constexpr UINT LB_SETCURSEL = WM_USER + 7;
constexpr UINT LB_GETCURSEL = WM_USER + 9;
constexpr UINT LB_GETTEXT = WM_USER + 10;
constexpr UINT LB_GETTEXTLEN = WM_USER + 11;
constexpr UINT LB_GETCOUNT = WM_USER + 12;
constexpr UINT LB_GETTOPINDEX = WM_USER + 15;
// Index 0 is a valid answer, so compare with LB_ERR instead of testing for zero. Keep the answer
// signed: stored in the 16-bit UINT, -1 becomes 65535 and no longer equals LB_ERR.
constexpr LRESULT LB_ERR = -1;
constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;
constexpr WORD LBN_SETFOCUS = 4;
constexpr WORD LBN_KILLFOCUS = 5;

// Dialog messages and codes.
constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
// Forms the high word of the DM_GETDEFID answer, with the default button's id in the low word: id
// 1 gives 0x534B0001. It tells a real id from an answer of 0, which means no default button.
constexpr LRESULT DC_HASDEFID = 0x534B;
// The DLGC values are separate bits that a control combines in its answer to WM_GETDLGCODE,
// telling the dialog which keys to leave to it and what kind of control it is.
constexpr UINT DLGC_WANTARROWS = 0x0001;
constexpr UINT DLGC_WANTTAB = 0x0002;
constexpr UINT DLGC_WANTALLKEYS = 0x0004;
constexpr UINT DLGC_HASSETSEL = 0x0008;
constexpr UINT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr UINT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr UINT DLGC_RADIOBUTTON = 0x0040;
constexpr UINT DLGC_WANTCHARS = 0x0080;
constexpr UINT DLGC_STATIC = 0x0100;
constexpr UINT DLGC_BUTTON = 0x2000;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

// System commands.
constexpr WORD SC_SIZE = 0xF000;
// Windows uses the low four bits of WM_SYSCOMMAND's wParam itself, so mask with 0xFFF0 before
// comparing: 0xF012 becomes 0xF010, SC_MOVE.
constexpr WORD SC_MOVE = 0xF010;
constexpr WORD SC_NEXTWINDOW = 0xF040;
constexpr WORD SC_PREVWINDOW = 0xF050;
constexpr WORD SC_CLOSE = 0xF060;
constexpr WORD SC_TASKLIST = 0xF130;
constexpr WORD SC_SCREENSAVE = 0xF140;
constexpr WORD SC_HOTKEY = 0xF150;

// Menu item flags.
constexpr UINT MF_BYCOMMAND = 0x0000;
// Zero, like MF_BYCOMMAND, so it cannot be tested with a bitwise and; an item is enabled when
// neither MF_GRAYED nor MF_DISABLED is set.
constexpr UINT MF_ENABLED = 0x0000;
constexpr UINT MF_GRAYED = 0x0001;
constexpr UINT MF_DISABLED = 0x0002;

// WM_ACTIVATE states.
constexpr WORD WA_INACTIVE = 0;
constexpr WORD WA_ACTIVE = 1;
// Activation by a mouse click. Both this and WA_ACTIVE mean the window is gaining activation, so
// test against WA_INACTIVE unless the cause matters.
constexpr WORD WA_CLICKACTIVE = 2;

// Virtual keys.
constexpr WORD VK_LBUTTON = 0x01;
constexpr WORD VK_RBUTTON = 0x02;
constexpr WORD VK_MBUTTON = 0x04;
constexpr WORD VK_BACK = 0x08;
constexpr WORD VK_TAB = 0x09;
constexpr WORD VK_RETURN = 0x0D;
constexpr WORD VK_SHIFT = 0x10;
constexpr WORD VK_CONTROL = 0x11;
// The Alt key.
constexpr WORD VK_MENU = 0x12;
constexpr WORD VK_ESCAPE = 0x1B;
constexpr WORD VK_SPACE = 0x20;
// Page Up; VK_NEXT is Page Down.
constexpr WORD VK_PRIOR = 0x21;
constexpr WORD VK_NEXT = 0x22;
constexpr WORD VK_END = 0x23;
constexpr WORD VK_HOME = 0x24;
constexpr WORD VK_LEFT = 0x25;
constexpr WORD VK_UP = 0x26;
constexpr WORD VK_RIGHT = 0x27;
constexpr WORD VK_DOWN = 0x28;
constexpr WORD VK_INSERT = 0x2D;
constexpr WORD VK_DELETE = 0x2E;
constexpr WORD VK_CAPITAL = 0x14;
// The digits of the main keyboard and the letters have no constants here, because their virtual
// keys equal the characters '0' to '9' and 'A' to 'Z'.
constexpr WORD VK_NUMPAD0 = 0x60;  // VK_NUMPAD0 + n for digit n
constexpr WORD VK_MULTIPLY = 0x6A;
constexpr WORD VK_ADD = 0x6B;
constexpr WORD VK_SUBTRACT = 0x6D;
constexpr WORD VK_DECIMAL = 0x6E;
constexpr WORD VK_DIVIDE = 0x6F;
constexpr WORD VK_F1 = 0x70;  // VK_F1 + n - 1 for Fn, up to VK_F12
// By the formula above: 0x70 + 4 - 1 = 0x73.
constexpr WORD VK_F4 = 0x73;
constexpr WORD VK_F10 = 0x79;
constexpr WORD VK_F12 = 0x7B;
constexpr WORD VK_NUMLOCK = 0x90;
// The punctuation keys of a US keyboard, by the unshifted character.
constexpr WORD VK_OEM_1 = 0xBA;       // ;
constexpr WORD VK_OEM_PLUS = 0xBB;    // =
constexpr WORD VK_OEM_COMMA = 0xBC;   // ,
constexpr WORD VK_OEM_MINUS = 0xBD;   // -
constexpr WORD VK_OEM_PERIOD = 0xBE;  // .
constexpr WORD VK_OEM_2 = 0xBF;       // /
constexpr WORD VK_OEM_3 = 0xC0;       // `
constexpr WORD VK_OEM_4 = 0xDB;       // [
constexpr WORD VK_OEM_5 = 0xDC;       // backslash
constexpr WORD VK_OEM_6 = 0xDD;       // ]
constexpr WORD VK_OEM_7 = 0xDE;       // '
// Keys of other keyboards: the Windows and menu keys, the Japanese keys,
// the system keys and the ones above F12, the browser and media keys.
constexpr WORD VK_CANCEL = 0x03;
constexpr WORD VK_CLEAR = 0x0C;
constexpr WORD VK_PAUSE = 0x13;
constexpr WORD VK_KANA = 0x15;
constexpr WORD VK_KANJI = 0x19;
constexpr WORD VK_CONVERT = 0x1C;
constexpr WORD VK_NONCONVERT = 0x1D;
constexpr WORD VK_SELECT = 0x29;
constexpr WORD VK_PRINT = 0x2A;
constexpr WORD VK_EXECUTE = 0x2B;
constexpr WORD VK_SNAPSHOT = 0x2C;
constexpr WORD VK_HELP = 0x2F;
constexpr WORD VK_LWIN = 0x5B;
constexpr WORD VK_RWIN = 0x5C;
constexpr WORD VK_APPS = 0x5D;
constexpr WORD VK_SLEEP = 0x5F;
constexpr WORD VK_SEPARATOR = 0x6C;
constexpr WORD VK_F13 = 0x7C;  // VK_F13 + n - 13 for Fn, up to VK_F24
// By the formula above: 0x7C + 24 - 13 = 0x87.
constexpr WORD VK_F24 = 0x87;
constexpr WORD VK_SCROLL = 0x91;
constexpr WORD VK_BROWSER_BACK = 0xA6;
constexpr WORD VK_BROWSER_FORWARD = 0xA7;
constexpr WORD VK_BROWSER_REFRESH = 0xA8;
constexpr WORD VK_BROWSER_STOP = 0xA9;
constexpr WORD VK_BROWSER_SEARCH = 0xAA;
constexpr WORD VK_BROWSER_FAVORITES = 0xAB;
constexpr WORD VK_BROWSER_HOME = 0xAC;
constexpr WORD VK_VOLUME_MUTE = 0xAD;
constexpr WORD VK_VOLUME_DOWN = 0xAE;
constexpr WORD VK_VOLUME_UP = 0xAF;
constexpr WORD VK_MEDIA_NEXT_TRACK = 0xB0;
constexpr WORD VK_MEDIA_PREV_TRACK = 0xB1;
constexpr WORD VK_MEDIA_STOP = 0xB2;
constexpr WORD VK_MEDIA_PLAY_PAUSE = 0xB3;
constexpr WORD VK_LAUNCH_MAIL = 0xB4;
constexpr WORD VK_LAUNCH_MEDIA_SELECT = 0xB5;
constexpr WORD VK_LAUNCH_APP1 = 0xB6;
constexpr WORD VK_LAUNCH_APP2 = 0xB7;
constexpr WORD VK_OEM_102 = 0xE2;     // the extra key left of Z (jp106: ろ)
constexpr WORD VK_UNASSIGNED = 0xE8;  // a key that has no virtual key of its own

// Mouse key state in wParam of mouse messages.
constexpr WORD MK_LBUTTON = 0x0001;
constexpr WORD MK_RBUTTON = 0x0002;
constexpr WORD MK_SHIFT = 0x0004;
constexpr WORD MK_CONTROL = 0x0008;
// These bits do not match the virtual keys: the middle button is 0x10 here but 0x04 as VK_MBUTTON,
// and 0x04 here is Shift.
constexpr WORD MK_MBUTTON = 0x0010;

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_SHOW = 5;

// System metrics.
constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
// Unlike the sizes above, this asks whether Windows for Pen Computing is present; 0 means it is
// not.
constexpr int SM_PENWINDOWS = 41;

// GetWindow relations.
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
// Next means further down in the stacking order, previous means further up.
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
// The owner is not the parent: a dialog is owned by a window without being its child.
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

// Window words and longs.
constexpr int GWL_WNDPROC = -4;
// Negative offsets name fields kept by the system, while offsets from 0 up address the window's
// own extra bytes. GWW offsets are read as words and GWL offsets as longs.
constexpr int GWW_HINSTANCE = -6;
constexpr int GWW_HWNDPARENT = -8;
constexpr int GWW_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
// Offset 0 of a dialog's extra bytes. A dialog procedure returns only a 16-bit BOOL, so it leaves
// a message's real answer here.
constexpr int DWL_MSGRESULT = 0;

// Hooks.
constexpr int WH_MSGFILTER = -1;
constexpr int MSGF_DIALOGBOX = 0;
constexpr int MSGF_MESSAGEBOX = 1;
constexpr int MSGF_MENU = 2;
constexpr int MSGF_SCROLLBAR = 5;
constexpr int MSGF_NEXTWINDOW = 6;

// Message boxes.
constexpr UINT MB_OK = 0x0000;
// The icon choices are numbers within one hex digit: MB_ICONEXCLAMATION (0x30) has the bits of
// both MB_ICONHAND and MB_ICONQUESTION. Mask with MB_ICONMASK and compare for equality.
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONMASK = 0x00F0;

// PeekMessage options.
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

// Help commands.
constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;

// Key data in lParam of key messages: bit 29 context (Alt held), bit 30
// previous state, bit 31 transition.
constexpr LPARAM KF_ALTDOWN_BIT = 1L << 29;

// WM_NCHITTEST answers: a window answering HTTRANSPARENT lets the mouse
// through to the windows below it (a group box, say).
constexpr LRESULT HTTRANSPARENT = -1;
constexpr LRESULT HTCLIENT = 1;

// WM_SIZE kinds.
constexpr WPARAM SIZE_RESTORED = 0;
