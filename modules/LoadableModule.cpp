#include "LoadableModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace brickvault {

std::string ModulePath(const char* fileName)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !self.is_absolute())
        return {};
    return (self.parent_path() / fileName).string();
}

void* ModuleEntryPoint(const std::string& path, const char* entryName)
{
    // No place at all: not even the dynamic loader's idea of one.
    if (path.empty())
        return nullptr;
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    void* entry = ::dlsym(handle, entryName);
    if (!entry)
        ::dlclose(handle);
    return entry;
}

} // namespace brickvault
