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

std::string HttpExchangeModulePath()
{
#ifdef BRICKVAULT_BUILT_HTTP_MODULE
    return brickvault::ModulePath(kHttpExchangeModuleFileName, BRICKVAULT_BUILT_HTTP_MODULE);
#else
    return brickvault::ModulePath(kHttpExchangeModuleFileName, nullptr);
#endif
}

const HttpExchangeModule* CurrentHttpExchangeModule()
{
    if (!loadedModule)
        loadedModule = LoadHttpExchangeModule(HttpExchangeModulePath());
    return loadedModule;
}

const HttpExchangeModule* LoadedHttpExchangeModule() { return loadedModule; }
