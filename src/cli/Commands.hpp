#pragma once
// The define functions of every command, by area (one source file each).
#include "cli/CliSupport.hpp"

namespace zelkano::cli {

// ShellCommands.cpp
Action DefineAngle(CLI::App& command);
Action DefineFanjian(CLI::App& command);

// ConvertCommands.cpp
// ConvertCommands2.cpp
Action DefinePentaxToDat(CLI::App& command);
Action DefineNotToDat(CLI::App& command);
Action DefineDatCorrect(CLI::App& command);

// EngineeringCommands.cpp

// CadastreCommands.cpp

// DxfCommands.cpp

// GeodesyCommands.cpp
Action DefineZone(CLI::App& command);

// SystemCommands.cpp

// MathCommands.cpp

}  // namespace zelkano::cli
