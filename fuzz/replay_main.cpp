// Stands in for libFuzzer's main in builds without it: runs the target on each file given, three times
// without any instrumentation, and prints the fastest run in milliseconds of processor time as
// "FILE: N ms". scripts/fuzz.sh times the inputs that libFuzzer found slow with it, so that only the
// calculator's own time is held against the bound.
#include <time.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

double ProcessMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 2;
        }
        const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        double fastest = 0.0;
        for (int run = 0; run < 3; ++run) {
            const double start = ProcessMilliseconds();
            LLVMFuzzerTestOneInput(input.data(), input.size());
            const double elapsed = ProcessMilliseconds() - start;
            fastest = run == 0 ? elapsed : std::min(fastest, elapsed);
        }
        std::printf("%s: %.0f ms\n", argv[i], fastest);
    }
    return 0;
}
