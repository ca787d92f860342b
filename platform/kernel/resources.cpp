// The resource table and the KERNEL resource calls over its data resources.
// A found resource is remembered by its type and name, not by its data, and
// clearing the program's table forgets the handles, so a handle taken before
// finds nothing instead of freed memory. FindResource and LoadResource hand
// out the same 16-bit number for one resource.
#include "platform/kernel/resources.h"

#include <string>
#include <vector>

#include "platform/core/cp932.h"
#include "platform/kernel/kernel_state.h"
#include "platform/win16/kernel.h"

namespace platform {

namespace {

std::string DataKey(const std::string& type, const std::string& name) {
  return Cp932Upper(type) + "/" + Cp932Upper(name);
}

// Found resources; the handle of entry i is i + 1. Each resource has one
// entry, reused when it is found again.
std::vector<FoundResource>& FoundResources() { return Kernel().foundResources; }

}  // namespace

void ResourceTable::addDialog(WORD id, DialogTemplate dialog) { dialogs_[id] = std::move(dialog); }

void ResourceTable::addString(WORD id, std::string utf8) { strings_[id] = std::move(utf8); }

void ResourceTable::addIcon(WORD id, IconImage icon) { icons_[id] = std::move(icon); }

void ResourceTable::addData(const std::string& type, const std::string& name, std::vector<std::uint8_t> bytes) {
  data_[DataKey(type, name)] = std::move(bytes);
}

void ResourceTable::addHelpTopic(const std::string& helpFile, DWORD context, HelpTopic topic) {
  help_[Cp932Upper(helpFile)][context] = std::move(topic);
}

const DialogTemplate* ResourceTable::dialog(WORD id) const {
  const auto found = dialogs_.find(id);
  return found == dialogs_.end() ? nullptr : &found->second;
}

const std::string* ResourceTable::string(WORD id) const {
  const auto found = strings_.find(id);
  return found == strings_.end() ? nullptr : &found->second;
}

const IconImage* ResourceTable::icon(WORD id) const {
  const auto found = icons_.find(id);
  return found == icons_.end() ? nullptr : &found->second;
}

const std::vector<std::uint8_t>* ResourceTable::data(const std::string& type, const std::string& name) const {
  const auto found = data_.find(DataKey(type, name));
  return found == data_.end() ? nullptr : &found->second;
}

const HelpTopic* ResourceTable::helpTopic(const std::string& helpFile, DWORD context) const {
  const auto file = help_.find(Cp932Upper(helpFile));
  if (file == help_.end()) return nullptr;
  const auto topic = file->second.find(context);
  return topic == file->second.end() ? nullptr : &topic->second;
}

bool ResourceTable::hasHelpFile(const std::string& helpFile) const { return help_.contains(Cp932Upper(helpFile)); }

// Clearing the program's table also forgets every handle given out for it.
void ResourceTable::clear() {
  if (this == &ProgramResources()) FoundResources().clear();
  dialogs_.clear();
  strings_.clear();
  icons_.clear();
  data_.clear();
  help_.clear();
}

ResourceTable& ProgramResources() { return Kernel().resources; }

}  // namespace platform

namespace {

using platform::FoundResource;
using platform::FoundResources;

// A name or type given as MAKEINTRESOURCE(n) is the name "#n", as Windows
// spells it.
std::string ResourceName(LPCSTR name) {
  if (IS_INTRESOURCE(name)) return std::string(1, '#').append(std::to_string(RESOURCE_ID(name)));
  return name;
}

FoundResource* Found(HANDLE handle) {
  std::vector<FoundResource>& found = FoundResources();
  if (handle == 0 || handle > found.size()) return nullptr;
  return &found[handle - 1];
}

const std::vector<std::uint8_t>* DataOf(const FoundResource& resource) {
  return platform::ProgramResources().data(resource.type, resource.name);
}

}  // namespace

HRSRC FindResource(HINSTANCE, LPCSTR name, LPCSTR type) {
  if (!name || !type) return 0;
  const std::string nameText = ResourceName(name);
  const std::string typeText = ResourceName(type);
  if (!platform::ProgramResources().data(typeText, nameText)) return 0;
  std::vector<FoundResource>& found = FoundResources();
  for (std::size_t i = 0; i < found.size(); ++i) {
    if (platform::Cp932CompareNoCase(found[i].type, typeText) == 0 &&
        platform::Cp932CompareNoCase(found[i].name, nameText) == 0) {
      return static_cast<HRSRC>(i + 1);
    }
  }
  found.push_back({typeText, nameText});
  return static_cast<HRSRC>(found.size());
}

HGLOBAL LoadResource(HINSTANCE, HRSRC resource) {
  FoundResource* entry = Found(resource);
  if (!entry || !DataOf(*entry)) return 0;
  entry->loaded = true;
  return resource;
}

void* LockResource(HGLOBAL resource) {
  FoundResource* entry = Found(resource);
  if (!entry || !entry->loaded) return nullptr;
  const std::vector<std::uint8_t>* data = DataOf(*entry);
  if (!data) return nullptr;
  ++entry->locks;
  // The table owns the bytes; the program only reads them.
  return const_cast<std::uint8_t*>(data->data());
}

// TRUE while the resource is still locked, FALSE once the last lock is gone.
BOOL GlobalUnlock(HGLOBAL memory) {
  FoundResource* entry = Found(memory);
  if (!entry || entry->locks == 0) return FALSE;
  --entry->locks;
  return entry->locks > 0 ? TRUE : FALSE;
}

// FALSE on success, as in Windows 3.1; TRUE for a handle that was not loaded.
BOOL FreeResource(HGLOBAL resource) {
  FoundResource* entry = Found(resource);
  if (!entry || !entry->loaded) return TRUE;
  entry->loaded = false;
  entry->locks = 0;
  return FALSE;
}

DWORD SizeofResource(HINSTANCE, HRSRC resource) {
  const FoundResource* entry = Found(resource);
  const std::vector<std::uint8_t>* data = entry ? DataOf(*entry) : nullptr;
  return data ? static_cast<DWORD>(data->size()) : 0;
}
