// The lane steppers, each in a file of its own compiled for its
// instruction set (orbit_lanes.cpp chooses among them).
#pragma once

#include "wallpaper/orbit_lanes.h"

void StepLanesSse2(const CellMapping& map, const ParameterSet& set, OrbitLanes& lanes, std::int64_t rows,
                   std::uint32_t* cells);
void StepLanesAvx2(const CellMapping& map, const ParameterSet& set, OrbitLanes& lanes, std::int64_t rows,
                   std::uint32_t* cells);
