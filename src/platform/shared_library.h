#pragma once
// A system library opened when it is first needed rather than at every start, and kept for
// the rest of the process (its threads may run until the exit). What a run never uses it
// never loads, nor the libraries that one brings.

#include <initializer_list>
#include <string>

namespace korvallo {

class SharedLibrary {
  public:
    // Opens the first of `files` that loads; `what` names it in Why() ("the sound mixer").
    SharedLibrary(std::string what, std::initializer_list<const char*> files);

    // Sets `out` to the function `name`; false when it is missing (Why() then says so).
    template <typename Function>
    bool Take(const char* name, Function& out) {
        out = reinterpret_cast<Function>(Symbol(name));
        return out != nullptr;
    }

    bool Loaded() const { return handle_ != nullptr; }
    const std::string& What() const { return what_; }
    // Why the library or the first missing function could not be had; empty when all was.
    const std::string& Why() const { return why_; }

  private:
    void* Symbol(const char* name);

    std::string what_;
    void* handle_ = nullptr;
    std::string why_;
};

// A table of a library's functions, all there (complete) or with the reason why not.
template <typename Table>
struct LibraryFunctions {
    Table functions;
    bool complete = false;
    std::string why;

    // The table if complete; otherwise nullptr, and `why` (if given) gets the reason.
    const Table* Get(std::string* reason) const {
        if (!complete && reason != nullptr) {
            *reason = why;
        }
        return complete ? &functions : nullptr;
    }
};

// Opens `library` and fills a table with `take(library, table)`, which returns whether it
// found every function (and whatever set-up the library asks for worked).
template <typename Table, typename Take>
LibraryFunctions<Table> LoadFunctions(SharedLibrary library, Take take) {
    LibraryFunctions<Table> loaded;
    loaded.complete = library.Loaded() && take(library, loaded.functions);
    if (!loaded.complete) {
        // Every function there, but the library's own set-up in `take` refused.
        loaded.why = library.Why().empty() ? library.What() + " could not start" : library.Why();
    }
    return loaded;
}

}  // namespace korvallo
