// Windows 3.1 KERNEL: private profile files, files, resources and modules.
#pragma once

#include "platform/win16/types.h"

// Private profile files, named by a bare file name in the Windows directory.
UINT GetPrivateProfileInt(LPCSTR section, LPCSTR key, int defaultValue, LPCSTR fileName);
int GetPrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, int size, LPCSTR fileName);
BOOL WritePrivateProfileString(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
// Beyond Windows 3.1: the profile writes to fileName between these two reach
// the file together, in one replacement, as Windows' own profile cache wrote
// many calls out at once; reads meanwhile see them. One batch at a time.
// EndProfileBatch answers FALSE, with the path and the reason on stderr,
// when the file could not be read or written or a write was refused; the
// file is then as it was.
void BeginProfileBatch(LPCSTR fileName);
BOOL EndProfileBatch(LPCSTR fileName);

// Files.
constexpr int OFS_MAXPATHNAME = 128;
struct OFSTRUCT {
  BYTE cBytes;
  BYTE fFixedDisk;
  WORD nErrCode;
  BYTE reserved[4];
  char szPathName[OFS_MAXPATHNAME];
};
constexpr UINT OF_READ = 0x0000;
constexpr UINT OF_WRITE = 0x0001;
constexpr UINT OF_READWRITE = 0x0002;
constexpr UINT OF_SHARE_EXCLUSIVE = 0x0010;
constexpr UINT OF_CREATE = 0x1000;
constexpr UINT OF_EXIST = 0x4000;

// DOS error codes left in nErrCode.
constexpr WORD DOS_FILE_NOT_FOUND = 2;
constexpr WORD DOS_PATH_NOT_FOUND = 3;
constexpr WORD DOS_TOO_MANY_OPEN_FILES = 4;
constexpr WORD DOS_ACCESS_DENIED = 5;
constexpr WORD DOS_SHARING_VIOLATION = 32;

HFILE OpenFile(LPCSTR fileName, OFSTRUCT* openBuffer, UINT mode);
UINT _lread(HFILE file, void* buffer, UINT count);
UINT _lwrite(HFILE file, const void* buffer, UINT count);
HFILE _lclose(HFILE file);

// Resources of the program (see platform/kernel/resources.h for how they are registered).
HRSRC FindResource(HINSTANCE instance, LPCSTR name, LPCSTR type);
HGLOBAL LoadResource(HINSTANCE instance, HRSRC resource);
void* LockResource(HGLOBAL resource);
BOOL GlobalUnlock(HGLOBAL memory);
BOOL FreeResource(HGLOBAL resource);
DWORD SizeofResource(HINSTANCE instance, HRSRC resource);

// Modules.
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
