#include "HttpExchangeLoader.h"

#include "HttpExchangeModule.h"

#include "LoadableModule.h"

const char* const kHttpExchangeModuleFileName = "brickvault_http.so";

namespace {
const HttpExchangeModule* loadedModule = nullptr;
} // namespace

const HttpExchangeModule* LoadHttpExchangeModule(const std::string& path)
{
    auto entry = reinterpret_cast<HttpExchangeModuleEntry>(
        brickvault::ModuleEntryPoint(path, kHttpExchangeModuleEntry));
    return entry ? entry() : nullptr;
}

std::string HttpExchangeModulePath() { return brickvault::ModulePath(kHttpExchangeModuleFileName); }

const HttpExchangeModule* CurrentHttpExchangeModule()
{
    if (!loadedModule)
        loadedModule = LoadHttpExchangeModule(HttpExchangeModulePath());
    return loadedModule;
}

const HttpExchangeModule* LoadedHttpExchangeModule() { return loadedModule; }
