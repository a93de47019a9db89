#pragma once
// The program's own loadable modules (the sound back end, the network
// exchange): found beside the running program, opened on first use.
#include <string>

namespace brickvault {

// Where the module fileName is: beside the running program when it is there
// (an installed game, or the build's app/ folder), else builtPath, the file
// the build made, when the build names one (tests run from other folders).
std::string ModulePath(const char* fileName, const char* builtPath);

// Opens the module at path and looks up its entry point entryName; nullptr
// when the file is missing, is no loadable module, lacks a library it needs
// or lacks the entry point. An opened module stays loaded to the end: its
// code and threads may run until then. Its symbols stay its own.
void* ModuleEntryPoint(const std::string& path, const char* entryName);

} // namespace brickvault
