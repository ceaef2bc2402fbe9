#pragma once
// The define functions of every command, by area (one source file each).
#include "cli/CliSupport.hpp"

namespace zelkano::cli {

// ShellCommands.cpp
Action DefineAngle(CLI::App& command);
Action DefineFanjian(CLI::App& command);

// ConvertCommands.cpp
Action DefineGsi2Dat(CLI::App& command);
Action DefineTopcon2Dat(CLI::App& command);
Action DefineNts2Dat(CLI::App& command);
Action DefineNts305bTidy(CLI::App& command);
Action DefineNts305b2Dat(CLI::App& command);
Action DefinePa2Dat(CLI::App& command);
Action DefineDat2Pa(CLI::App& command);
// SerialCommands.cpp (with the platform's serial port only)
#ifdef ZELKANO_SERIAL_PORT
Action DefineSerialDownload(CLI::App& command);
#endif
// PointFileConvertCommands.cpp
Action DefinePentaxToDat(CLI::App& command);
Action DefineNotToDat(CLI::App& command);
Action DefineDatCorrect(CLI::App& command);

// EngineeringCommands.cpp
Action DefineStationForward(CLI::App& command);
Action DefineStationInverse(CLI::App& command);
Action DefineCircleComplement(CLI::App& command);
Action DefineTwoPointCorrection(CLI::App& command);
Action DefineMirrorCorrection(CLI::App& command);
Action DefineCurvePoint(CLI::App& command);
Action DefineCurvePoints(CLI::App& command);

// EngineeringFileCommands.cpp
Action DefineCrossSections(CLI::App& command);
Action DefineProfileChainages(CLI::App& command);
Action DefineGpsSearch(CLI::App& command);
Action DefineTraverse2Pa(CLI::App& command);

// CadastreCommands.cpp
Action DefineBlockProcess(CLI::App& command);
Action DefineLinReclass(CLI::App& command);
Action DefineLinClasses(CLI::App& command);
Action DefineLinSort(CLI::App& command);
Action DefineXySort(CLI::App& command);
Action DefineLabDuplicates(CLI::App& command);
Action DefineDatDuplicates(CLI::App& command);
Action DefineDatDedupe(CLI::App& command);
Action DefineDatElevationRange(CLI::App& command);

// DrawingCommands.cpp
Action DefineParcelCheck(CLI::App& command);
Action DefineDxfLandClass(CLI::App& command);
Action DefineDxfParcelAttrs(CLI::App& command);
// DrawingCheckCommands.cpp
Action DefineTubanLog(CLI::App& command);
Action DefineTubanDxf(CLI::App& command);
Action DefineTubanLisp(CLI::App& command);
Action DefineBacktrackCheck(CLI::App& command);
Action DefineDanglingCheck(CLI::App& command);
Action DefineVillageCheck(CLI::App& command);
Action DefineBoundaryTable(CLI::App& command);
Action DefineTestpageSections(CLI::App& command);
Action DefineTestpageContract(CLI::App& command);
Action DefineTestpageExcel(CLI::App& command);
Action DefineTestpageDoc(CLI::App& command);

// DrawingPointCommands.cpp
Action DefineDxfMtext2Dat(CLI::App& command);
Action DefineDxfPoints2Dat(CLI::App& command);
Action DefineDxfPlot2Dat(CLI::App& command);
Action DefineElevationMerge(CLI::App& command);

// DrawingTableCommands.cpp
Action DefineHomesteadTable(CLI::App& command);
Action DefineSurveyFormData(CLI::App& command);
Action DefineDxfTextstyle(CLI::App& command);
Action DefinePlotNumbers(CLI::App& command);
Action DefineCoownersRows(CLI::App& command);
Action DefineCoownersJoin(CLI::App& command);
Action DefineInfoTableMerge(CLI::App& command);

// GeodesyCommands.cpp
Action DefineZone(CLI::App& command);
Action DefinePolarToPoint(CLI::App& command);
Action DefinePointsToPolar(CLI::App& command);
Action DefineGaussForward(CLI::App& command);
Action DefineGaussInverse(CLI::App& command);
Action DefineGaussFile(CLI::App& command);
Action DefineWebMercator(CLI::App& command);
Action DefineSheetNumber(CLI::App& command);
Action DefineSheetCorners(CLI::App& command);
Action DefineIntersectAngles(CLI::App& command);
Action DefineIntersectFile(CLI::App& command);
Action DefineResect(CLI::App& command);
Action DefineIntersectDistances(CLI::App& command);
Action DefineResectTwoPoints(CLI::App& command);

// SystemCommands.cpp

// FolderCommands.cpp
Action DefineFoldersCreate(CLI::App& command);

// MathCommands.cpp
Action DefineCalc(CLI::App& command);
Action DefineCalcAngle(CLI::App& command);
Action DefineCalcFactorial(CLI::App& command);
Action DefineCalcPower(CLI::App& command);
Action DefineCalcTrig(CLI::App& command);
Action DefineCalcUnits(CLI::App& command);
Action DefineCalcBase(CLI::App& command);
Action DefineCalcInterest(CLI::App& command);
Action DefineCalcGrowth(CLI::App& command);
Action DefineCalcLoan(CLI::App& command);
Action DefineCalcSeries(CLI::App& command);
Action DefineCalcComb(CLI::App& command);
Action DefineCalcPerm(CLI::App& command);

// TextBatchCommands.cpp
Action DefineTextExtract(CLI::App& command);
Action DefineTextReplaceChar(CLI::App& command);
Action DefineTextReplaceLine(CLI::App& command);
Action DefineTextToSimplified(CLI::App& command);
Action DefineTextToTraditional(CLI::App& command);
Action DefineVillageNames(CLI::App& command);
Action DefineSheetFields(CLI::App& command);

// RenameCommands.cpp
Action DefineRename(CLI::App& command);

}  // namespace zelkano::cli
