#include "HttpExchangeLoader.h"

#include "HttpExchangeModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

const char* const kHttpExchangeModuleFileName = "brickvault_http.so";

namespace {
const HttpExchangeModule* loadedModule = nullptr;
} // namespace

const HttpExchangeModule* LoadHttpExchangeModule(const std::string& path)
{
    // Local: Qt Network's symbols stay out of the program's way. Never
    // closed: the module's code runs until the end once it has been used.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    auto entry = reinterpret_cast<HttpExchangeModuleEntry>(::dlsym(handle, kHttpExchangeModuleEntry));
    if (!entry) {
        ::dlclose(handle);
        return nullptr;
    }
    return entry();
}

std::string HttpExchangeModulePath()
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path beside = self.parent_path() / kHttpExchangeModuleFileName;
        if (fs::exists(beside, error))
            return beside.string();
    }
#ifdef BRICKVAULT_BUILT_HTTP_MODULE
    return BRICKVAULT_BUILT_HTTP_MODULE;
#else
    return error ? std::string(kHttpExchangeModuleFileName)
                 : (self.parent_path() / kHttpExchangeModuleFileName).string();
#endif
}

const HttpExchangeModule* CurrentHttpExchangeModule()
{
    if (!loadedModule)
        loadedModule = LoadHttpExchangeModule(HttpExchangeModulePath());
    return loadedModule;
}

const HttpExchangeModule* LoadedHttpExchangeModule() { return loadedModule; }
