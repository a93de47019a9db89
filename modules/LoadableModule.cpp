#include "LoadableModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace brickvault {

namespace {

// The dynamic loader's text for its last failure on this thread.
std::string LoaderError(const char* fallback)
{
    const char* text = ::dlerror();
    return text ? text : fallback;
}

} // namespace

std::string ModulePath(const char* fileName)
{
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || !self.is_absolute())
        return {};
    return (self.parent_path() / fileName).string();
}

void* ModuleEntryPoint(const std::string& path, const char* entryName, std::string& error)
{
    // No place at all: not even the dynamic loader's idea of one.
    if (path.empty()) {
        error = "the program's own folder is unknown";
        return nullptr;
    }
    ::dlerror(); // forget any earlier failure
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        error = LoaderError("cannot open the module");
        return nullptr;
    }
    void* entry = ::dlsym(handle, entryName);
    if (!entry) {
        // A library with no such entry point: most likely our module as
        // another version of the program built it.
        error = LoaderError("no entry point") + " (a module of another version?)";
        ::dlclose(handle);
    }
    return entry;
}

} // namespace brickvault
