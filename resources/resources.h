// The program's resources: each piece registers itself into the platform's
// resource table. RegisterProgramResources fills the table once at start.
#pragma once

namespace platform {
class ResourceTable;
}

void RegisterProgramResources();

void RegisterStringTable(platform::ResourceTable& table);       // strings 1000-1009
void RegisterSwitchSound(platform::ResourceTable& table);       // WAVE "Sound"
void RegisterProgramIcon(platform::ResourceTable& table);       // icon 100
void RegisterSaverDialogs(platform::ResourceTable& table);      // templates 2001, 2002
void RegisterConfigureDialogs(platform::ResourceTable& table);  // templates 2003, 102, 103, 106, 1003, 1008, 2000
void RegisterHelpTopics(platform::ResourceTable& table);        // "control.hlp" context 9000
