#pragma once
// The define functions of every command, by area (one source file each).
#include "cli/CliSupport.hpp"

namespace zelkano::cli {

// ShellCommands.cpp
Action DefineAngle(CLI::App& command);
Action DefineFanjian(CLI::App& command);

// ConvertCommands.cpp

// EngineeringCommands.cpp

// CadastreCommands.cpp

// DxfCommands.cpp

// GeodesyCommands.cpp
Action DefineZone(CLI::App& command);

// SystemCommands.cpp

// MathCommands.cpp

}  // namespace zelkano::cli
