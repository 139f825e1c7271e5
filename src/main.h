// The driver: reads the input file, evaluates its query and writes the report.
#pragma once

// Runs the program on one input file and one report path. Returns the exit
// status; errors in the query escape as `hiba`, a failed allocation as
// std::bad_alloc.
int futtat(const char* bemenetUtvonal, const char* jelentesUtvonal);
