/*
 * Tries each library file name with dlopen until one loads, then looks up functions in it by name.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

#include <utility>

namespace korvallo {

SharedLibrary::SharedLibrary(std::string what, std::initializer_list<const char*> files)
    : what_(std::move(what)) {
    std::string errors;
    for (const char* file : files) {
        handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
        if (handle_ != nullptr) {
            return;
        }
        const char* error = dlerror();
        errors += errors.empty() ? "" : "; ";
        errors += error != nullptr ? error : file;
    }
    why_ = what_ + " could not be loaded (" + errors + ")";
}

void* SharedLibrary::Symbol(const char* name) {
    void* symbol = handle_ != nullptr ? dlsym(handle_, name) : nullptr;
    // Only the first reason is kept: after a failed load each lookup gives null and the load
    // errors stay in why_.
    if (symbol == nullptr && why_.empty()) {
        why_ = what_ + " has no " + name;
    }
    return symbol;
}

}  // namespace korvallo
