// Libraries opened when first needed: what a run gets when the file or a function is missing
// is a clear reason, never a crash; what it gets otherwise works.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/shared_library.h"

namespace korvallo {
namespace {

TEST(SharedLibrary, TheFirstFileThatLoadsGivesWorkingFunctions) {
    SharedLibrary maths("the maths library", {"libkorvallo-absent.so.9", "libm.so.6"});
    ASSERT_TRUE(maths.Loaded()) << maths.Why();
    double (*cosine)(double) = nullptr;
    ASSERT_TRUE(maths.Take("cos", cosine));
    EXPECT_DOUBLE_EQ(cosine(0.5), std::cos(0.5));
    EXPECT_TRUE(maths.Why().empty());
}

TEST(SharedLibrary, AMissingFileOrFunctionIsAReasonNotACrash) {
    struct Case {
        const char* what;
        const char* file;
        const char* function;
        const char* reasonStarts;
    };
    const Case table[] = {
        {"the absent library", "libkorvallo-absent.so.9", "cos",
         "the absent library could not be loaded (libkorvallo-absent.so.9"},
        {"the maths library", "libm.so.6", "korvallo_no_such_function",
         "the maths library has no korvallo_no_such_function"},
    };
    for (const Case& row : table) {
        SharedLibrary library(row.what, {row.file});
        double (*function)(double) = nullptr;
        EXPECT_FALSE(library.Take(row.function, function)) << row.what;
        EXPECT_EQ(function, nullptr);
        EXPECT_EQ(library.Why().rfind(row.reasonStarts, 0), 0u) << library.Why();
    }
}

}  // namespace
}  // namespace korvallo
