#include "LoadableModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace brickvault {

std::string ModulePath(const char* fileName, const char* builtPath)
{
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (!error) {
        const fs::path beside = self.parent_path() / fileName;
        if (fs::exists(beside, error))
            return beside.string();
    }
    if (builtPath)
        return builtPath;
    return error ? std::string(fileName) : (self.parent_path() / fileName).string();
}

void* ModuleEntryPoint(const std::string& path, const char* entryName)
{
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return nullptr;
    void* entry = ::dlsym(handle, entryName);
    if (!entry)
        ::dlclose(handle);
    return entry;
}

} // namespace brickvault
