// What a dialog template must do for the one who uses it and for the
// procedure behind it, checked without writing the template out again: the
// order Tab visits the controls, controls that lie inside the dialog and
// apart, fields with their labels beside them, and the controls the
// procedure addresses, each of the kind it needs.
#pragma once

#include <vector>

#include "platform/kernel/resources.h"

namespace template_testing {

// The template, or a test failure and null.
const platform::DialogTemplate* RegisteredTemplate(WORD id);

// The ids of the tab stops in template order: the order Tab visits them.
std::vector<int> TabOrder(const platform::DialogTemplate& dialog);

// The id of the default push button (what Enter presses); 0 for none.
int DefaultButton(const platform::DialogTemplate& dialog);

// Every control lies inside the dialog, and no two overlap unless a group
// box frames the other.
void ExpectControlsInsideAndApart(const platform::DialogTemplate& dialog);

// Every edit field has a static text on its left that shares its line.
void ExpectFieldsLabelled(const platform::DialogTemplate& dialog);

// What a procedure needs a control to be.
enum class Kind {
  Field,          // an edit with a border that does not scroll past its width
  PasswordField,  // the same, showing no characters
  CheckBox,       // an automatic check box
  Button,         // a push button, default or not
  List,           // a list box that reports selections and double clicks
  Label,          // a static text
  Icon,           // a static icon
  Frame,          // a black frame
};

struct Addressed {
  int id;
  Kind kind;
};

// Each control exists once, of its kind.
void ExpectAddressedControls(const platform::DialogTemplate& dialog, const std::vector<Addressed>& controls);

}  // namespace template_testing
