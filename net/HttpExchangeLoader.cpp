/*
 * Loads the socket module once per process and keeps its table. CurrentHttpExchangeModule finds
 * the file beside the program, opens it, looks up its entry point and calls it for the table, then
 * caches that table. A failed load is logged and is tried again on the next call.
 */
#include "HttpExchangeLoader.h"

#include "HttpExchangeModule.h"
#include "NetLog.h"

#include "LoadableModule.h"

namespace brickvault::net {

const char* const kHttpExchangeModuleFileName = "brickvault_http.so";

namespace {
// Stays nullptr until a load succeeds, so every call after a failure opens the file again and logs
// again.
const HttpExchangeModule* loadedModule = nullptr;
} // namespace

const HttpExchangeModule* LoadHttpExchangeModule(const std::string& path)
{
    std::string error;
    // The untyped address from the loader becomes the entry function, which is only called once
    // the lookup has succeeded.
    auto entry = reinterpret_cast<HttpExchangeModuleEntry>(
        brickvault::ModuleEntryPoint(path, kHttpExchangeModuleEntry, error));
    if (!entry) {
        qCWarning(lcNet, "the network module %s cannot be loaded, no score request can go out: %s",
                  path.c_str(), error.c_str());
        return nullptr;
    }
    qCDebug(lcNet, "loaded the network module from %s", path.c_str());
    return entry();
}

std::string HttpExchangeModulePath() { return brickvault::ModulePath(kHttpExchangeModuleFileName); }

const HttpExchangeModule* CurrentHttpExchangeModule()
{
    if (!loadedModule)
        loadedModule = LoadHttpExchangeModule(HttpExchangeModulePath());
    return loadedModule;
}

} // namespace brickvault::net
