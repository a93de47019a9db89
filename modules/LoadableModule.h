#pragma once
// The program's own loadable modules (the sound back end, the network
// exchange) and the files that go with them: found beside the running
// program and nowhere else, opened on first use.
#include <string>

namespace brickvault {

// The file fileName beside the running program, whether or not it is
// there; an empty string when the program's own place is unknown. A
// program that misses one of its files goes on without it: nothing is
// looked for anywhere else, so no other folder can slip code into it.
std::string ModulePath(const char* fileName);

// Opens the module at path and looks up its entry point entryName; nullptr
// when the file is missing, is no loadable module, lacks a library it needs
// or lacks the entry point (a module of another version). On nullptr, error
// holds why, in the dynamic loader's words; the caller logs it in its own
// category. An opened module stays loaded to the end: its code and threads
// may run until then. Its symbols stay its own.
void* ModuleEntryPoint(const std::string& path, const char* entryName, std::string& error);

} // namespace brickvault
