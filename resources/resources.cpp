/*
 * Empties the platform's resource table and refills it group by group, so a repeated call leaves
 * no earlier entries behind.
 */
#include "resources/resources.h"

#include "platform/kernel/resources.h"

void RegisterProgramResources() {
  platform::ResourceTable& table = platform::ProgramResources();
  table.clear();
  RegisterStringTable(table);
  RegisterSwitchSound(table);
  RegisterProgramIcon(table);
  RegisterSaverDialogs(table);
  RegisterConfigureDialogs(table);
  RegisterHelpTopics(table);
}
