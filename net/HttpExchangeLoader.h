#pragma once
// Finds and loads the module that holds the socket code.
//
// It lies beside the program's own binary, installed or built, and is
// looked for nowhere else: without it, or with one built for another
// version of HttpExchangeModule.h, no request can go out.
#include <string>

namespace brickvault::net {

struct HttpExchangeModule;

// The file name of the module, without a folder.
extern const char* const kHttpExchangeModuleFileName;

// Loads the module at path and returns its table, or nullptr when the file
// is missing, is no loadable library, or lacks the entry point of this
// version; the loader's reason is logged as a warning.
const HttpExchangeModule* LoadHttpExchangeModule(const std::string& path);

// Where the module is looked for: beside the running binary.
std::string HttpExchangeModulePath();

// The module of this process, loaded on the first call; nullptr while it
// cannot be loaded (each call tries again, and logs why it failed).
const HttpExchangeModule* CurrentHttpExchangeModule();

} // namespace brickvault::net
