/*
 * Calls the modules' own reset functions in one fixed sequence and holds no state itself. A new
 * variable belongs in its module's reset function; a new module with state needs a further call
 * here, or its values carry over into the next run.
 */
#include "shell/program_reset.h"

#include "config/configure_dialog.h"
#include "config/test_drawing.h"
#include "engine/pattern_schedule.h"
#include "engine/plotter.h"
#include "engine/saver_proc.h"
#include "params/parameter_store.h"
#include "params/resource_strings.h"
#include "params/settings.h"
#include "password/change_password.h"
#include "password/prompt.h"
#include "program/program.h"
#include "shell/entry.h"
#include "shell/help_key.h"
#include "shell/saver_window.h"

// Bottom layer first, in the order of the layers.
void ResetProgram() {
  ResetSharedState();
  ResetResourceStrings();
  ResetSettings();
  ReinitialiseParameterStore();
  ResetPlotState();
  ResetScheduleState();
  ResetSaverProcState();
  ResetPromptState();
  ResetChangePasswordState();
  ResetConfigureDialogState();
  ResetTestDrawingState();
  ResetEntryState();
  ResetHelpKeyState();
  ResetSaverWindowState();
}
