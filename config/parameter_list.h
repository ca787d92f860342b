// The parameter list dialog (template 106, "パラメータリスト操作"): every
// stored parameter set as one numbered line of its list box, with test
// drawing, Delete, Add and Change. While it is open the lines are the working
// copy of the list; OK rewrites the store's list from them, Cancel leaves it.
#pragma once

#include "platform/win16.h"

// Ends with 1 (OK) or 2 (Cancel).
BOOL DLGPARAMETERLIST(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
