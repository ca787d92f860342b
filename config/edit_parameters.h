// The parameter edit dialog (template 1003, "壁紙のパラメータ設定"): the
// store's current set in four edit fields. OK makes the fields' values the
// current set, which the opener then takes; the test button draws the values
// typed so far without closing the dialog. The dialog's procedure,
// DLGEDITPARAMETERS, is declared in program/program.h.
#pragma once

#include "platform/win16.h"

// Reads the fields 1004-1007 (scale, A, B, C) of dialog. Every out-parameter
// is written: with the field's value, or its fallback (30.0, 10.0, 0.0, 0.0)
// when the field is empty or does not begin with a number.
void ReadParameterFields(HWND dialog, double& scale, double& A, double& B, double& C);
