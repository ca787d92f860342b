// The saver's files as the wallpaper tools see them: the parameter list of
// quib.dat (the built-in sets when there is none) and the points per
// pattern of the profile, read and written through the program's own
// readers and writer.
#pragma once

#include <string>
#include <vector>

#include "params/parameter_store.h"

struct SaverFiles {
  std::vector<ParameterSet> sets;     // the list the saver draws in turn
  long pointsPerPattern;              // the ドット数 setting, in points
  std::vector<std::string> problems;  // what reading quib.dat reported, UTF-8
};

// Starts the platform as the saver's tools run it: on the headless backend
// (they open no window), under the saver's name, so that they find its files.
void StartToolPlatform();

// Registers the program's resources and reads the files of the Windows
// directory through the program's own readers; their message boxes are
// answered at once and kept as problems.
SaverFiles ReadSaverFiles();

// Makes the sets (at most 254) the store's list and saves it as the
// configure dialog does, which replaces quib.dat atomically: a reader sees
// the old list or the new one. On failure returns false with the save's
// message in *error.
bool WriteParameterList(const std::vector<ParameterSet>& sets, std::string* error);

// Adds sets after the saver's list (the built-in sets when there is no
// quib.dat), as many as fit in 254, and writes the list back. A list that
// could not be read whole is left alone. Returns the number of sets added,
// or -1 with a message in *error.
int AppendToParameterList(const std::vector<ParameterSet>& sets, std::string* error);
